/*
 * Maps a configuration document onto a typed record by walking a table that pairs each key with a
 * pointer to a member. The member's type selects the reader, and integer keys that also appear in
 * the range table are read through their bounds. Text passes through ClientConfigDocument::Parse
 * first and then takes the same path as a document parsed elsewhere. Mapping only returns a
 * record; it takes effect for the process once SetInstance is called with it.
 */
#include "core/framework/client_static_config.h"

#include <map>
#include <type_traits>
#include <variant>

#include "core/framework/client_config_document.h"
#include "engine/io/json_fields.h"

namespace {

using C = ClientStaticConfig;
using Field = std::variant<bool C::*, int C::*, std::string C::*, std::vector<std::string> C::*, std::vector<int> C::*>;

// The table decides what can be configured: a member without an entry here keeps its built-in
// default whatever the document says. A member of a new type also needs its own alternative in the
// Field variant. The map is sorted, so fields are read in key order, not in the order listed. The
// keys are views of string literals, which outlive the map.
const std::map<std::string_view, Field>& Fields() {
    static const std::map<std::string_view, Field> fields = {
        {"VersionEnable", &C::VersionEnable},
        {"GameServerAdress", &C::GameServerAdress},
        {"ResourceAdress", &C::ResourceAdress},
        {"GameUrl", &C::GameUrl},
        {"EnableADBanner", &C::EnableADBanner},
        {"EnableADFullScreen", &C::EnableADFullScreen},
        {"EnableADReward", &C::EnableADReward},
        {"EnableADInterstitial", &C::EnableADInterstitial},
        {"EnableADSplash", &C::EnableADSplash},
        {"EnableADNative", &C::EnableADNative},
        {"EnableGameLoginAD", &C::EnableGameLoginAD},
        {"EnableADCount", &C::EnableADCount},
        {"EnableADEndReport", &C::EnableADEndReport},
        {"EnableInGameAD", &C::EnableInGameAD},
        {"EnableInRoomAD", &C::EnableInRoomAD},
        {"EnableShopAD", &C::EnableShopAD},
        {"EnableReturnGameLoginAD", &C::EnableReturnGameLoginAD},
        {"EnableReturnButtonAD", &C::EnableReturnButtonAD},
        {"EnableSuitAD", &C::EnableSuitAD},
        {"EnablePetEventAD", &C::EnablePetEventAD},
        {"EnablePettryAD", &C::EnablePettryAD},
        {"EnableDmmInGameAd", &C::EnableDmmInGameAd},
        {"EnableDmmDieAd", &C::EnableDmmDieAd},
        {"EnableDieTaskDoneAD", &C::EnableDieTaskDoneAD},
        {"EnableDieDiscussAD", &C::EnableDieDiscussAD},
        {"AD_Main_In", &C::AD_Main_In},
        {"AD_Main_Endin", &C::AD_Main_Endin},
        {"AD_Match_In", &C::AD_Match_In},
        {"AD_Mapintroduce_In", &C::AD_Mapintroduce_In},
        {"AD_Battle_In", &C::AD_Battle_In},
        {"AD_settle_In", &C::AD_settle_In},
        {"AD_Defeat_In", &C::AD_Defeat_In},
        {"AD_Victory_In", &C::AD_Victory_In},
        {"EnableLoopAD", &C::EnableLoopAD},
        {"TestAD", &C::TestAD},
        {"OrderADBanner", &C::OrderADBanner},
        {"OrderADFullScreen", &C::OrderADFullScreen},
        {"OrderADReward", &C::OrderADReward},
        {"OrderADInterstitial", &C::OrderADInterstitial},
        {"OrderADSplash", &C::OrderADSplash},
        {"OrderADNative", &C::OrderADNative},
        {"EnableTaskDoneAD", &C::EnableTaskDoneAD},
        {"EnableDieAD", &C::EnableDieAD},
        {"ChatType", &C::ChatType},
        {"EnableDayFreeVoice", &C::EnableDayFreeVoice},
        {"FreeVoiceNumber", &C::FreeVoiceNumber},
        {"IOSCheck", &C::IOSCheck},
        {"GameAINumber", &C::GameAINumber},
        {"MetaBannerADInterVal", &C::MetaBannerADInterVal},
        {"MetaInterADInterval", &C::MetaInterADInterval},
        {"MetaFullScreenADInterval", &C::MetaFullScreenADInterval},
        {"MetaNativeADInterval", &C::MetaNativeADInterval},
        {"AD_GameLogin", &C::AD_GameLogin},
        {"AD_Death", &C::AD_Death},
        {"AD_End", &C::AD_End},
        {"AD_ReturnToGameLogin", &C::AD_ReturnToGameLogin},
        {"AutoFire", &C::AutoFire},
        {"AutoFireDefault", &C::AutoFireDefault},
        {"LoopTime", &C::LoopTime},
        {"ModeProbability", &C::ModeProbability},
        {"EnableStartWaveAD", &C::EnableStartWaveAD},
        {"EnableEndWaveAD", &C::EnableEndWaveAD},
        {"EnableStartShopAD", &C::EnableStartShopAD},
        {"EnableEndGameAD", &C::EnableEndGameAD},
        {"EnableBackToGameloginAD", &C::EnableBackToGameloginAD},
        {"RebirthCount", &C::RebirthCount},
        {"RebirthNeedADCount", &C::RebirthNeedADCount},
        {"ShopBuyAssetCount", &C::ShopBuyAssetCount},
        {"ShopBuyAssetNeedADCount", &C::ShopBuyAssetNeedADCount},
        {"ShopAssetParameter", &C::ShopAssetParameter},
        {"CharacterADNumber", &C::CharacterADNumber},
        {"PauseADNumber", &C::PauseADNumber},
        {"OpenMode", &C::OpenMode},
        {"MixModePrice", &C::MixModePrice},
        {"PropLockPrice", &C::PropLockPrice},
        {"OpenMixMode", &C::OpenMixMode},
        {"OpenMixModeDiff", &C::OpenMixModeDiff},
    };
    return fields;
}

// The counts, prices and intervals that the run multiplies or loops over. A value outside its range is brought to
// the nearer end and reported, so a hostile configuration cannot overflow a price or spin a loop.
const std::map<std::string_view, engine::ValueRange<int>>& Ranges() {
    // Keys must be spelled exactly as in Fields(), since a name that matches nothing there leaves
    // its field unbounded without any message. With these entries a MixModePrice of 5000 is read
    // as 1000 and one of -2 as 0. OpenMixModeDiff needs its lower bound of -1 because that is its
    // default. Integers without an entry, such as ChatType, are taken as they come.
    static const std::map<std::string_view, engine::ValueRange<int>> ranges = {
        {"FreeVoiceNumber", {0, 1000}},
        {"GameAINumber", {0, 100}},
        {"MetaBannerADInterVal", {0, 86400}},
        {"MetaInterADInterval", {0, 86400}},
        {"MetaFullScreenADInterval", {0, 86400}},
        {"MetaNativeADInterval", {0, 86400}},
        {"LoopTime", {0, 86400}},
        {"RebirthCount", {0, 100}},
        {"RebirthNeedADCount", {0, 100}},
        {"ShopBuyAssetCount", {0, 100}},
        {"ShopBuyAssetNeedADCount", {0, 100}},
        {"ShopAssetParameter", {0, 1000000}},
        {"CharacterADNumber", {0, 1000}},
        {"PauseADNumber", {0, 1000}},
        {"OpenMode", {0, 1}},
        {"MixModePrice", {0, 1000}},
        {"PropLockPrice", {0, 1000}},
        {"OpenMixModeDiff", {-1, 5}},
    };
    return ranges;
}

// T is deduced from the member being filled, so one template serves all the alternatives of Field.
template <class T>
void ReadField(engine::JsonFields& fields, const nlohmann::json& root, std::string_view key, T& destination) {
    // The type is tested at compile time, so ReadInRange is never instantiated for the bool and
    // string members, which a range of int does not fit.
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::vector<int>>) {
        if (auto range = Ranges().find(key); range != Ranges().end()) {
            fields.ReadInRange(root, key, destination, range->second);
            return;
        }
    }
    // Reached by bools and strings, and also by integers that have no entry in Ranges().
    fields.Read(root, key, destination);
}

}  // namespace

// The object is built on first use and afterwards only assigned over. A reference to it therefore
// survives SetInstance and Reset, but its fields change underneath, so a pointer or view into one
// of its strings or lists must not be kept across those calls.
ClientStaticConfig& ClientStaticConfig::Instance() {
    static ClientStaticConfig config;
    return config;
}

void ClientStaticConfig::SetInstance(ClientStaticConfig config) {
    Instance() = std::move(config);
}

void ClientStaticConfig::Reset() {
    // The empty braces build a record from the member initialisers, so LoopTime, for example, is
    // 120 again.
    SetInstance({});
}

std::optional<ClientStaticConfig> ClientStaticConfig::FromJson(std::string_view text) {
    std::optional<ClientConfigDocument> document = ClientConfigDocument::Parse(text);
    // Parse has already logged the reason. Returning nothing, instead of a default record, lets
    // the caller tell a refused document from one that sets no fields.
    if (!document) return std::nullopt;
    return FromDocument(*document);
}

ClientStaticConfig ClientStaticConfig::FromDocument(const ClientConfigDocument& document) {
    engine::JsonFields fields("ClientStaticConfig");
    // Keys that name no field (the ad network table among them) are not ours and are left alone; each field is
    // looked up by name, so their number costs nothing here.
    ClientStaticConfig config;
    for (const auto& [key, field] : Fields()) {
        // The lambda is instantiated once for each alternative of Field, so `member` has its exact
        // type and ReadField gets a reference straight into `config`.
        std::visit([&](auto member) { ReadField(fields, document.Root(), key, config.*member); }, field);
    }
    // Entries beyond the menu's buttons are dropped, but a shorter list is not padded: {1, 0, 1,
    // 1} becomes {1, 0, 1}, while {1} stays at one entry. Code that indexes by mode has to check
    // the size.
    if (config.OpenMode.size() > MODE_BUTTONS) config.OpenMode.resize(MODE_BUTTONS);
    return config;
}

#include "core/framework/client_static_config.h"

#include <nlohmann/json.hpp>

#include <map>
#include <variant>

#include "engine/core/log.h"

namespace {

using Json = nlohmann::ordered_json;
using C = ClientStaticConfig;
using Field = std::variant<bool C::*, int C::*, std::string C::*, std::vector<std::string> C::*, std::vector<int> C::*>;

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

bool Read(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool Read(const Json& value, int& out) {
    if (!value.is_number_integer()) return false;
    auto wide = value.get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) return false;
    out = static_cast<int>(wide);
    return true;
}

bool Read(const Json& value, std::string& out) {
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

template <class T>
bool Read(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) return false;
    std::vector<T> items(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (!Read(value[i], items[i])) return false;
    }
    out = std::move(items);
    return true;
}

std::string_view TypeName(const Field& field) {
    switch (field.index()) {
        case 0:
            return "a boolean";
        case 1:
            return "a 32-bit integer";
        case 2:
            return "a string";
        case 3:
            return "a list of strings";
        default:
            return "a list of integers";
    }
}

}  // namespace

ClientStaticConfig& ClientStaticConfig::Instance() {
    static ClientStaticConfig config;
    return config;
}

void ClientStaticConfig::SetInstance(ClientStaticConfig config) {
    Instance() = std::move(config);
}

std::optional<ClientStaticConfig> ClientStaticConfig::FromJson(std::string_view text) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Error("configuration: the document is not a JSON object");
        return std::nullopt;
    }
    ClientStaticConfig config;
    for (const auto& [key, value] : document.items()) {
        auto field = Fields().find(key);
        if (field == Fields().end()) continue;  // the ad network table and unknown keys are not ours
        bool ok = std::visit([&](auto member) { return Read(value, config.*member); }, field->second);
        if (!ok) {
            engine::Log::Error("configuration: {} should be {}; keeping its default", key, TypeName(field->second));
        }
    }
    if (config.OpenMode.size() > MODE_BUTTONS) config.OpenMode.resize(MODE_BUTTONS);
    return config;
}

#include "services/ads/ad_mgr.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>

#include "core/framework/client_config_document.h"
#include "engine/core/log.h"

namespace {

// Every ad manager class a table may name, sorted for the lookup; any other name is not the facade's concern.
constexpr std::array<std::string_view, 35> MANAGER_CLASSES = {
    "ADUnionBannerADMgr",
    "ADUnionInterstitialADMgr",
    "ADUnionVideoADMgr",
    "CSJBannerADMgr",
    "CSJFullscreenADMgr",
    "CSJInterstitialADMgr",
    "CSJNewInterstitialADMgr",
    "CSJRewardADMgr",
    "DYBanner",
    "DYInterstitial",
    "DYReward",
    "GDTBannerADMgr",
    "GDTFullScreenADMgr",
    "GDTInterADMgr",
    "GDTRewardADMgr",
    "GoogleBannerADMgr",
    "GoogleInterADMgr",
    "GoogleRewardADMgr",
    "KSFullScreenADMgr",
    "KSInterstitialADMgr",
    "KSRewardADMgr",
    "MetaAdBannerADMgr",
    "MetaAdFullscreenMgr",
    "MetaAdInterstitialADMgr",
    "MetaAdVideoADMgr",
    "OppoInterstitialADMgr",
    "OppoRewardADMgr",
    "PVFullscreenADMgr",
    "PVRewardADMgr",
    "WXBanner",
    "WXInterstitial",
    "WXReward",
    "XMBannerADMgr",
    "XMNativeADMgr",
    "XMVideoADMgr",
};
static_assert(std::is_sorted(MANAGER_CLASSES.begin(), MANAGER_CLASSES.end()));

bool IsManagerClass(std::string_view name) {
    return std::binary_search(MANAGER_CLASSES.begin(), MANAGER_CLASSES.end(), name);
}

}  // namespace

void ADMgr::Start() {}

void ADMgr::Reset() {
    sdkInitialized = false;
}

void ADMgr::InitSDK(const std::string& config) {
    if (sdkInitialized || config.empty()) return;
    if (InitSDKByJsonConfig(config)) sdkInitialized = true;
}

void ADMgr::InitSDK(const ClientConfigDocument& config) {
    if (sdkInitialized) return;
    if (InitSDKByJsonConfig(config)) sdkInitialized = true;
}

bool ADMgr::InitSDKByJsonConfig(const std::string& config) {
    if (config.empty()) return false;
    std::optional<ClientConfigDocument> document = ClientConfigDocument::Parse(config);
    return document && InitSDKByJsonConfig(*document);
}

bool ADMgr::InitSDKByJsonConfig(const ClientConfigDocument& config) {
    if (config.MemberCount() > ClientConfigDocument::MAX_TABLE_MEMBERS) {
        engine::Log::Error(
            "ADMgr: the configuration has {} top-level members, more than the {} an ad network table "
            "may have; no ad network is set up",
            config.MemberCount(), ClientConfigDocument::MAX_TABLE_MEMBERS);
        return false;
    }
    std::set<std::string_view> taken;
    for (const std::string& name : config.NamesInOrder()) {
        if (!IsManagerClass(name) || !taken.insert(name).second) continue;
        const nlohmann::json& settings = config.Root().at(name);
        if (!settings.is_object()) {
            engine::Log::Error("ADMgr: {} holds {}, not an object of settings; the table is not read further", name,
                               settings.type_name());
            return false;
        }
        engine::Log::Warning("ADMgr: the ad network of {} is not built into this game; skipped", name);
    }
    return true;
}

#include "services/ads/ad_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

void ADMgr::InitSDK(const std::string& config) {
    if (sdkInitialized || config.empty()) return;
    InitSDKByJsonConfig(config);
}

bool ADMgr::InitSDKByJsonConfig(const std::string& config) {
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(config, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Error("ADMgr: the ad network table is not a JSON object");
        return false;
    }
    // Members that are objects name ad managers; no network is built in yet, so each is reported and skipped.
    for (const auto& [name, settings] : document.items()) {
        if (settings.is_object()) engine::Log::Warning("ADMgr: no ad manager named {}; skipped", name);
    }
    sdkInitialized = true;
    return true;
}

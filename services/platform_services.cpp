#include "services/platform_services.h"

#include <memory>

#include "core/framework/client_config_document.h"
#include "core/framework/port.h"
#include "engine/core/log.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/advertisement.h"

void PlatformServices::SetNoAds(bool noAds) {
    Advertisement::NOAD = noAds;
}

void PlatformServices::Install() {
    Port<ServicesPort>::Install(std::make_unique<PlatformServices>());
}

void PlatformServices::InitAdSDK(const ClientConfigDocument& config) {
    if (ADMgr* ads = ADMgr::Instance()) {
        ads->InitSDK(config);
    } else {
        engine::Log::Error("no ad facade in the scene; the ad networks stay uninitialised");
    }
}

bool PlatformServices::ShowAD(int kind, std::function<void()> /*onReward*/) {
    // Kind 0 is the configuration's "no ad here".
    if (kind != 0) engine::Log::Info("ad of kind {} asked for; no ad network can show one here", kind);
    return false;
}

void PlatformServices::SendEvent(std::string_view id, std::string_view label) {
    engine::Log::Debug("analytics event {} \"{}\"", id, label);
}

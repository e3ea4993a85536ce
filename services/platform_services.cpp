/*
 * Forwards the core's service calls to the ad, analytics and channel classes. Install hands an
 * instance to the port, and the calls then arrive through the ServicesPort interface. The object
 * holds no state of its own; the no-ads flag, for one, lives in Advertisement. ShowAD adds a rule
 * of its own: the close callback also runs when no ad is shown.
 */
#include "services/platform_services.h"

#include <memory>

#include "core/framework/client_config_document.h"
#include "core/framework/port.h"
#include "engine/core/log.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_show_dispatcher.h"
#include "services/ads/advertisement.h"
#include "services/analytics/analytics_events.h"
#include "services/channels/oppo_login.h"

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

bool PlatformServices::ShowAD(int kind, std::function<void()> onReward, std::function<void()> onClose) {
    // The dispatcher keeps a request's callbacks only for an ad it shows, and then runs its close once.
    std::function<void()> closeNow = onClose;
    const bool shown = ADShowDispatcher::ShowAD(kind, std::move(onReward), {}, std::move(onClose));
    // Runs the copy, since onClose was moved into the dispatcher. With a refused ad the caller
    // still gets its close, before ShowAD returns false, and the reward does not run.
    if (!shown && closeNow) closeNow();
    return shown;
}

engine::Routine PlatformServices::PlayAD(std::function<void()> showAd) {
    return Advertisement::PlayAD(std::move(showAd));
}

void PlatformServices::ApplyDailyLimit(const std::string& today) {
    Advertisement::ApplyDailyLimit(today);
}

void PlatformServices::SendEvent(std::string_view id, std::string_view label) {
    AnalyticsEvents::SendEvent(id, label);
}

void PlatformServices::EnterLeisureSubject() {
    OppoLogin::EnterLeisureSubject();
}

#include "engine/android/simulated_ad_rows.h"

#include <utility>

namespace engine::android {

namespace {

/// Every KS format loads and shows in one call and answers the one readiness query; only the load method and
/// the manager differ. The network has no show-failure callback of its own: a load-and-show that cannot show
/// reports as a failed load.
AdFormatRow LoadAndShow(std::string format, std::string load, std::string object) {
    AdTarget target = SimulatedAdRows::OnAdTarget(std::move(object), "OnADSkip");
    target.showFail = target.loadFail;
    return {.format = std::move(format),
            .load = std::move(load),
            .has = "hasCachedFinished",
            .shape = AdShape::LOAD_IS_SHOW,
            .targets = {std::move(target)}};
}

}  // namespace

AdNetworkRow SimulatedAdRows::Ks() {
    return {.javaClass = "com.qxv.kssdk.KSADBridge",
            .bind = "bind",
            .debug = "enableDebug",
            .formats = {LoadAndShow("reward", "LoadRewardAd", "KSRewardADMgr"),
                        LoadAndShow("interstitial", "LoadInterAd", "KSInterstitialADMgr"),
                        LoadAndShow("full-screen", "LoadFullScreen", "KSFullScreenADMgr")}};
}

}  // namespace engine::android

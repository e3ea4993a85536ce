/*
 * Describes the PV network as one table row with a full-screen and a reward format, both with
 * callbacks from OnAdTarget.
 */
#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::Pv() {
    // Both formats pass "OnADSkiped", with one "p", where other rows use "OnADSkip"; the spelling
    // is part of the callback's name.
    return {.javaClass = "com.zembrolt.pvsdkbridge.PVSdkBridge",
            .bind = "bind",
            .debug = "enableDebug",
            .formats = {
                {.format = "full-screen",
                 .load = "loadFullScreenAd",
                 .has = "hasFullScreenCachedFinished",
                 .show = "showFullScreenAd",
                 .targets = {OnAdTarget("PVFullscreenADMgr", "OnADSkiped")}},
                {.format = "reward",
                 .load = "loadVideoAd",
                 .has = "hasVideoCachedFinished",
                 .show = "showVideoAd",
                 .targets = {OnAdTarget("PVRewardADMgr", "OnADSkiped")}},
            }};
}

}  // namespace engine::android

#include "engine/android/simulated_ad_rows.h"

#include <string>
#include <utility>

namespace engine::android {

namespace {

/// Both PV formats call back by the same names.
AdTarget PvTarget(std::string object) {
    return {.object = std::move(object),
            .loadOk = "OnADLoadOk",
            .loadFail = "OnADLoadFail",
            .show = "OnADShow",
            .click = "OnADClicked",
            .complete = "OnADComplete",
            .skip = "OnADSkiped",
            .close = "OnADClose"};
}

}  // namespace

AdNetworkRow SimulatedAdRows::Pv() {
    return {.javaClass = "com.zembrolt.pvsdkbridge.PVSdkBridge",
            .bind = "bind",
            .debug = "enableDebug",
            .formats = {
                {.format = "full-screen",
                 .load = "loadFullScreenAd",
                 .has = "hasFullScreenCachedFinished",
                 .show = "showFullScreenAd",
                 .targets = {PvTarget("PVFullscreenADMgr")}},
                {.format = "reward",
                 .load = "loadVideoAd",
                 .has = "hasVideoCachedFinished",
                 .show = "showVideoAd",
                 .targets = {PvTarget("PVRewardADMgr")}},
            }};
}

}  // namespace engine::android

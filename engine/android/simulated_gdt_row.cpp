#include "engine/android/simulated_ad_rows.h"

#include <utility>

namespace engine::android {

namespace {

/// Every GDT format names its callbacks alike; only the rewarded video has a skip.
AdTarget GdtTarget(std::string object, std::string skip = {}, std::string placementTag = {}) {
    return {.object = std::move(object),
            .placementTag = std::move(placementTag),
            .loadOk = "OnADLoadOk",
            .loadFail = "OnADLoadFail",
            .show = "OnADShow",
            .click = "OnADClicked",
            .complete = "OnADComplete",
            .skip = std::move(skip),
            .close = "OnADClose"};
}

}  // namespace

AdNetworkRow SimulatedAdRows::Gdt() {
    return {.javaClass = "com.vemp.gdtsdkbridge.GDTADBridge",
            .bind = "bind",
            .debug = "enableDebug",
            .formats = {
                {.format = "reward",
                 .load = "loadRewardAd",
                 .has = "hasCachedFinished",
                 .show = "showRewardAd",
                 .showAnswersBool = false,
                 .targets = {GdtTarget("GDTRewardADMgr", "OnADSkip")}},
                // One set of calls serves two managers; the full-screen video's placement ids carry its tag.
                {.format = "interstitial",
                 .load = "loadInter",
                 .has = "hasInterCachedFinished",
                 .show = "showInter",
                 .showAnswersBool = false,
                 .targets = {GdtTarget("GDTInterADMgr"), GdtTarget("GDTFullScreenADMgr", {}, "fullscreen")}},
                {.format = "banner",
                 .load = "loadBanner",
                 .has = "hasBannerCachedFinished",
                 .show = "showBanner",
                 .close = "closeBanner",
                 .showAnswersBool = false,
                 .targets = {GdtTarget("GDTBannerADMgr")}},
            }};
}

}  // namespace engine::android

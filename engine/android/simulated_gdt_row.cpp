/*
 * Describes the GDT network as one table row: the bridge class, its bind and debug methods, and
 * the load, query and show calls of three formats. All callback targets come from OnAdTarget, so
 * only the receiving objects, a skip callback and a placement tag are given here.
 */
#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::Gdt() {
    // For "GDTFullScreenADMgr" the empty braces fill OnAdTarget's second argument, so that
    // "fullscreen" lands in the third, the placement tag.
    return {.javaClass = "com.vemp.gdtsdkbridge.GDTADBridge",
            .bind = "bind",
            .debug = "enableDebug",
            .formats = {
                {.format = "reward",
                 .load = "loadRewardAd",
                 .has = "hasCachedFinished",
                 .show = "showRewardAd",
                 .showAnswersBool = false,
                 .targets = {OnAdTarget("GDTRewardADMgr", "OnADSkip")}},
                // One set of calls serves two managers; the full-screen video's placement ids carry its tag.
                {.format = "interstitial",
                 .load = "loadInter",
                 .has = "hasInterCachedFinished",
                 .show = "showInter",
                 .showAnswersBool = false,
                 .targets = {OnAdTarget("GDTInterADMgr"), OnAdTarget("GDTFullScreenADMgr", {}, "fullscreen")}},
                {.format = "banner",
                 .load = "loadBanner",
                 .has = "hasBannerCachedFinished",
                 .show = "showBanner",
                 .close = "closeBanner",
                 .showAnswersBool = false,
                 .targets = {OnAdTarget("GDTBannerADMgr")}},
            }};
}

}  // namespace engine::android

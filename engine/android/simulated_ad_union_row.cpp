/*
 * Describes one ad bridge class as data: its bind and debug methods, and three formats that each
 * name their load, has and show methods and the object called back. The banner takes the shared
 * callback names from `OnAdTarget`, while the interstitial and the video spell out their own.
 */
#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

// The interstitial and the video tell a show they could not make; the banner does not.
AdNetworkRow SimulatedAdRows::AdUnion() {
    // Every name here must match its counterpart exactly, since calls and callbacks are matched by
    // text. No target names a skip callback, so a skipped ad has none to send. Each format has a
    // single target, which therefore gets every load whatever its placement id, and its own has
    // method, so a cached banner does not make `hasVideoAdCachedFinished` answer true. The video's
    // format is called "reward", the name by which `SimulatedAdPanel` chooses its reward countdown
    // text.
    return {.javaClass = "com.qxv.adunion.AdUnionBridge",
            .bind = "bind",
            .debug = "enableDebug",
            .formats = {
                {.format = "banner",
                 .load = "adLoadBanner",
                 .has = "hasBannerCachedFinished",
                 .show = "adShowBanner",
                 .showAnswersBool = false,
                 .targets = {OnAdTarget("ADUnionBannerADMgr")}},
                {.format = "interstitial",
                 .load = "adLoadInterstitialAd",
                 .has = "hasInterstitialCachedFinished",
                 .show = "adShowInterstitialAd",
                 .showAnswersBool = false,
                 .targets = {{.object = "ADUnionInterstitialADMgr",
                              .loadOk = "AdInterstitialLoaded",
                              .loadFail = "AdInterstitialLoadFailed",
                              .show = "AdInterstitialShow",
                              .showFail = "AdInterstitialShowFail",
                              .click = "AdInterstitialClick",
                              .complete = "AdInterstitialComplete",
                              .close = "AdInterstitialClosed"}}},
                {.format = "reward",
                 .load = "adLoadVideoAd",
                 .has = "hasVideoAdCachedFinished",
                 .show = "adShowVideoAd",
                 .showAnswersBool = false,
                 .targets = {{.object = "ADUnionVideoADMgr",
                              .loadOk = "AdUnionVideoAdLoaded",
                              .loadFail = "AdUnionVideoAdFailed",
                              .show = "AdUnionVideoAdShow",
                              .showFail = "AdUnionVideoAdShowFail",
                              .click = "AdUnionVideoAdClick",
                              .complete = "AdUnionVideoAdComplete",
                              .close = "AdUnionVideoAdClosed"}}},
            }};
}

}  // namespace engine::android

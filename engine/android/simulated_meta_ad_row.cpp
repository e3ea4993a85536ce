/*
 * Describes the MetaAd network as one table row with four formats: banner, full-screen,
 * interstitial and reward. Each has its own load, query and show calls and one receiving object.
 * The callback names are written out in full instead of being built by a helper, because the
 * formats differ in which callbacks they have as well as in how these are spelled. A callback that
 * a format lacks is left out, so its field keeps the default.
 */
#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

// The banner and the interstitial report neither their loads nor a completion, only a show they could not
// make; the two videos share one completion callback name, told apart by the object it goes to.
AdNetworkRow SimulatedAdRows::MetaAd() {
    // The names are plain strings, so the compiler cannot catch a wrong one, and their pattern is
    // not regular enough to derive one from another. The full-screen object is
    // "MetaAdFullscreenMgr", without the "AD" that the other three have before "Mgr"; the skip
    // callbacks are "MetaAdFullAdSkip" and "MetaAdVideoAdSkiped". The full-screen format completes
    // with "MetaAdVideoAdComplete", not with a "FullAd" name.
    return {.javaClass = "com.qxv.metaad.MetaAdBridge",
            .bind = "bind",
            .debug = "enableDebug",
            .formats = {
                {.format = "banner",
                 .load = "adLoadBannerAd",
                 .has = "hasBannerAdCachedFinished",
                 .show = "adShowBannerAd",
                 .showAnswersBool = false,
                 .targets = {{.object = "MetaAdBannerADMgr",
                              .show = "MetaAdBannerAdShow",
                              .showFail = "MetaAdBannerAdShowFail",
                              .click = "MetaAdBannerAdClick",
                              .close = "MetaAdBannerAdClosed"}}},
                {.format = "full-screen",
                 .load = "adLoadFullAd",
                 .has = "hasFullAdCachedFinished",
                 .show = "adShowFullAd",
                 .showAnswersBool = false,
                 .targets = {{.object = "MetaAdFullscreenMgr",
                              .loadOk = "MetaAdFullAdLoaded",
                              .loadFail = "MetaAdFullAdFailed",
                              .show = "MetaAdFullAdShow",
                              .click = "MetaAdFullAdClick",
                              .complete = "MetaAdVideoAdComplete",
                              .skip = "MetaAdFullAdSkip",
                              .close = "MetaAdFullAdClosed"}}},
                {.format = "interstitial",
                 .load = "adLoadInterAd",
                 .has = "hasInterAdCachedFinished",
                 .show = "adShowInterAd",
                 .showAnswersBool = false,
                 .targets = {{.object = "MetaAdInterstitialADMgr",
                              .show = "MetaAdInterAdShow",
                              .showFail = "MetaAdInterAdShowFail",
                              .click = "MetaAdInterAdClick",
                              .close = "MetaAdInterAdClosed"}}},
                {.format = "reward",
                 .load = "adLoadVideoAd",
                 .has = "hasVideoAdCachedFinished",
                 .show = "adShowVideoAd",
                 .showAnswersBool = false,
                 .targets = {{.object = "MetaAdVideoADMgr",
                              .loadOk = "MetaAdVideoAdLoaded",
                              .loadFail = "MetaAdVideoAdFailed",
                              .show = "MetaAdVideoAdShow",
                              .click = "MetaAdVideoAdClick",
                              .complete = "MetaAdVideoAdComplete",
                              .skip = "MetaAdVideoAdSkiped",
                              .close = "MetaAdVideoAdClosed"}}},
            }};
}

}  // namespace engine::android

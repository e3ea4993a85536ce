/*
 * Describes the CSJ network as one table row of data: the Java class, its bind and debug methods,
 * and for each ad format the calls that load, query and show it. Each format also lists the scene
 * objects that receive its callbacks, with the callback names. Nothing runs here beyond building
 * the strings. The two video formats get their names from VideoTarget, the banner from OnAdTarget,
 * and the interstitial spells its own out because they fit neither pattern.
 */
#include "engine/android/simulated_ad_rows.h"

#include "engine/android/simulated_ad_networks.h"

namespace engine::android {

namespace {

/// The three CSJ video formats name their callbacks the same way after a prefix ("TTAD", "TTFullAD", …).
AdTarget VideoTarget(std::string object, std::string prefix, std::string clicked, std::string placementTag = {}) {
    // The click suffix is a parameter because it varies: "TTAD" with "Clicked" gives
    // "TTADClicked", while "TTFullAD" with "VideoClicked" gives "TTFullADVideoClicked". The prefix
    // is read for each name, so it must not be moved from. No showFail is set, so that field keeps
    // its default.
    return {.object = std::move(object),
            .placementTag = std::move(placementTag),
            .loadOk = prefix + "LoadOk",
            .loadFail = prefix + "LoadFail",
            .show = prefix + "VideoShow",
            .click = prefix + clicked,
            .complete = prefix + "VideoComplete",
            .skip = prefix + "VideoSkip",
            .close = prefix + "VideoClose"};
}

}  // namespace

AdNetworkRow SimulatedAdRows::Csj() {
    // The banner and the interstitial set showAnswersBool to false; the two video formats keep the
    // field's default.
    return {.javaClass = std::string(SimulatedAdNetworks::CSJ),
            .bind = "bind",
            .debug = "enableDebug",
            .formats = {
                {.format = "reward",
                 .load = "loadAd",
                 .has = "hasCachedFinished",
                 .show = "showAd",
                 .targets = {VideoTarget("CSJRewardADMgr", "TTAD", "Clicked")}},
                // One set of calls serves two managers; the new interstitial's placement ids carry its tag.
                {.format = "full-screen",
                 .load = "loadFullScreenAd",
                 .has = "hasFullScreenCachedFinished",
                 .show = "showFullScreenAd",
                 .targets = {VideoTarget("CSJFullscreenADMgr", "TTFullAD", "VideoClicked"),
                             VideoTarget("CSJNewInterstitialADMgr", "TTNewInterAD", "VideoClicked", "newinter")}},
                {.format = "banner",
                 .load = "loadBanner",
                 .has = "hasBannerCachedFinished",
                 .show = "showBanner",
                 .close = "closeBanner",
                 .showAnswersBool = false,
                 .targets = {OnAdTarget("CSJBannerADMgr")}},
                {.format = "interstitial",
                 .load = "loadInteraction",
                 .has = "hasInteractionFinished",
                 .show = "showInteractionAd",
                 .showAnswersBool = false,
                 .targets = {{.object = "CSJInterstitialADMgr",
                              .loadOk = "TTInteractionLoadOk",
                              .loadFail = "TTInteractionLoadFail",
                              .show = "TTInteractionShowed",
                              .click = "TTInteractionOnClicked",
                              .complete = "TTInteractionRenderSuccess",
                              .close = "TTInteractionClosed"}}},
            }};
}

}  // namespace engine::android

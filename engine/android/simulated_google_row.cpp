/*
 * Describes the Google network as one table row with a reward, an interstitial and a banner
 * format. Each format has load, query and show calls of its own, while GoogleTarget supplies the
 * callback names they share, so the receiving object tells the formats apart.
 */
#include "engine/android/simulated_ad_rows.h"

#include <utility>

namespace engine::android {

namespace {

/// The Google formats name their callbacks alike; only the completion differs (the reward's is "OnReward").
AdTarget GoogleTarget(std::string object, std::string complete) {
    // Unlike a load failure, a failed show has its own callback, "ShowFail". No skip callback or
    // placement tag is set.
    return {.object = std::move(object),
            .loadOk = "LoadSuccess",
            .loadFail = "LoadFail",
            .show = "OnShow",
            .showFail = "ShowFail",
            .click = "OnClick",
            .complete = std::move(complete),
            .close = "OnClose"};
}

}  // namespace

AdNetworkRow SimulatedAdRows::Google() {
    // The row names no debug method, and its bind method is called "init". The banner gives no
    // close call, though its target still has "OnClose".
    return {.javaClass = "com.qxv.googlead.GoogleADBridge",
            .bind = "init",
            .formats = {
                {.format = "reward",
                 .load = "loadReward",
                 .has = "hasRewardCache",
                 .show = "showReward",
                 .showAnswersBool = false,
                 .targets = {GoogleTarget("GoogleRewardADMgr", "OnReward")}},
                {.format = "interstitial",
                 .load = "loadInter",
                 .has = "hasInterCache",
                 .show = "showInter",
                 .showAnswersBool = false,
                 .targets = {GoogleTarget("GoogleInterADMgr", "OnADComplete")}},
                {.format = "banner",
                 .load = "loadBanner",
                 .has = "hasBannerCache",
                 .show = "showBanner",
                 .showAnswersBool = false,
                 .targets = {GoogleTarget("GoogleBannerADMgr", "OnADComplete")}},
            }};
}

}  // namespace engine::android

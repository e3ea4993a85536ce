/*
 * Describes the Oppo network as one table row with an interstitial and a reward format. OppoTarget
 * supplies the callback names both share, so the receiving object tells them apart.
 */
#include "engine/android/simulated_ad_rows.h"

#include <string>
#include <utility>

namespace engine::android {

namespace {

/// Both Oppo formats call back by the same names; only the rewarded video reports its reward.
AdTarget OppoTarget(std::string object, std::string complete = {}) {
    // The interstitial passes no completion name, so its complete field stays empty, while the
    // reward passes "ADReward". Neither has a skip or show-failure callback here.
    return {.object = std::move(object),
            .loadOk = "ADLoadOk",
            .loadFail = "ADLoadFail",
            .show = "ADShow",
            .click = "ADClick",
            .complete = std::move(complete),
            .close = "ADClose"};
}

}  // namespace

AdNetworkRow SimulatedAdRows::Oppo() {
    // This row gives a bind method but no debug method.
    return {.javaClass = "com.qxv.oppoad.OppoUnionADBridge",
            .bind = "bind",
            .formats = {
                {.format = "interstitial",
                 .load = "LoadInterstitial",
                 .has = "hasInterstitialCache",
                 .show = "ShowInterstitial",
                 .showAnswersBool = false,
                 .targets = {OppoTarget("OppoInterstitialADMgr")}},
                {.format = "reward",
                 .load = "LoadRewardVideo",
                 .has = "hasVideoCache",
                 .show = "ShowReward",
                 .showAnswersBool = false,
                 .targets = {OppoTarget("OppoRewardADMgr", "ADReward")}},
            }};
}

}  // namespace engine::android

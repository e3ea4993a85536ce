/*
 * Describes the Xiaomi network as one table row with three formats: banner, reward and native. The
 * banner and the native ad have the LOAD_IS_SHOW shape, while the reward is loaded, queried and
 * shown in separate calls. The callback names are written out for each format, as they follow no
 * common pattern.
 */
#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::Xiaomi() {
    // The bind method is "Init", and no debug method is given. The banner names a show call
    // despite its shape but no readiness query; the native ad names neither. The banner's
    // completion and skip callbacks lack the "Banner" prefix of its others. The native ad reports
    // a failed show as "ADError" and has no completion, skip or close callback.
    return {.javaClass = "com.qxv.xiaomiad.XiaoMiADBridge",
            .bind = "Init",
            .formats = {
                // Banners and native ads show as soon as they have loaded.
                {.format = "banner",
                 .load = "LoadBannerAd",
                 .show = "ShowBannerAd",
                 .showAnswersBool = false,
                 .shape = AdShape::LOAD_IS_SHOW,
                 .targets = {{.object = "XMBannerADMgr",
                              .loadOk = "BannerLoadOk",
                              .loadFail = "BannerLoadError",
                              .show = "BannerShow",
                              .showFail = "BannerShowFail",
                              .click = "BannerClick",
                              .complete = "OnADComplete",
                              .skip = "OnADSkip",
                              .close = "BannerClose"}}},
                {.format = "reward",
                 .load = "LoadReward",
                 .has = "hasVideoCache",
                 .show = "ShowRewardAd",
                 .showAnswersBool = false,
                 .targets = {{.object = "XMVideoADMgr",
                              .loadOk = "RewardAdLoadOk",
                              .loadFail = "RewardAdLoadError",
                              .show = "RewardAdShow",
                              .showFail = "RewardAdShowFail",
                              .click = "RewardAdClick",
                              .complete = "RewardAdReward",
                              .skip = "RewardAdSkipped",
                              .close = "RewardAdClosed"}}},
                {.format = "native",
                 .load = "LoadNativeAd",
                 .shape = AdShape::LOAD_IS_SHOW,
                 .targets = {{.object = "XMNativeADMgr",
                              .loadOk = "LoadOk",
                              .loadFail = "LoadError",
                              .show = "AdShow",
                              .showFail = "ADError",
                              .click = "AdClick"}}},
            }};
}

}  // namespace engine::android

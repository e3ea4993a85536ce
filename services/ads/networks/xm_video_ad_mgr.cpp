/*
 * Describes the rewarded video to the bridged base. Unlike the banner, it is loaded first and
 * shown on request, so it names a cache query and refuses a show while nothing is cached.
 */
#include "services/ads/networks/xm_video_ad_mgr.h"

#include "services/ads/networks/reported_callback.h"
#include "services/ads/networks/xiaomi_network.h"

const BridgedManagerDescriptor& XMVideoADMgr::Descriptor() {
    using Network = XiaomiNetwork;
    // Built on the first call and kept for later ones. A failed show ends the request and reloads,
    // because a newly loaded video waits to be shown; the banner leaves the reload out, since
    // loading would put it on screen again.
    static const BridgedManagerDescriptor descriptor{
        .network = Network::Bridge(),
        .type = ADSDKType::XMReward,
        .style = ADStyle::RewardVideo,
        .calls = {.load = BridgeCall{"LoadReward", {{BridgeArg::Kind::PosId}}},
                  .show = BridgeCall{"ShowRewardAd", {}},
                  .nothingCached = PlacementCalls::WhenNothingCached::Refuse,
                  .has = BridgeCall{"hasVideoCache", {}},
                  .cacheQuery = PlacementCalls::CacheQuery::HasCached,
                  .loadNeedsPosId = true},
        .callbacks = {
            Network::LoadOk("RewardAdLoadOk", false),
            Network::LoadError("RewardAdLoadError", engine::LogLevel::INFO),
            ReportedCallback("RewardAdShow", &ADMgr::TriggerADShow),
            Network::ShowFail("RewardAdShowFail", "-XM Reward Show Fail", CallbackRow::Follow::EndRequestAndReload),
            ReportedCallback("RewardAdClick", &ADMgr::TriggerADClicked),
            ReportedCallback("RewardAdReward", &ADMgr::TriggerADComplete),
            ReportedCallback("RewardAdSkipped", &ADMgr::TriggerADSkiped),
            ReportedCallback("RewardAdClosed", &ADMgr::TriggerADClose, "ADVIDEO_CLOSE"),
        }};
    return descriptor;
}

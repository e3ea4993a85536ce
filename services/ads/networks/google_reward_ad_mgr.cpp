/*
 * Fills the Google rewarded video's descriptor; the row named "OnReward" sets the completion, so
 * an "OnADComplete" from the bridge would match no row in this list.
 */
#include "services/ads/networks/google_reward_ad_mgr.h"

#include "services/ads/networks/google_network.h"

const BridgedManagerDescriptor& GoogleRewardADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor{
        .network = GoogleNetwork::Bridge(),
        .type = ADSDKType::GADReward,
        .style = ADStyle::RewardVideo,
        .calls = GoogleNetwork::Calls({.load = "loadReward", .show = "showReward", .has = "hasRewardCache"}),
        .callbacks = GoogleNetwork::Callbacks("OnReward"),
    };
    return descriptor;
}

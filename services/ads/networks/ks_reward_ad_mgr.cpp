/*
 * Fills the KS rewarded video's descriptor; its show sends "LoadRewardAd" with the placement id.
 */
#include "services/ads/networks/ks_reward_ad_mgr.h"

#include "services/ads/networks/ks_network.h"

const BridgedManagerDescriptor& KSRewardADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor =
        KSNetwork::Descriptor(ADSDKType::KSReward, ADStyle::RewardVideo, "LoadRewardAd");
    return descriptor;
}

/*
 * Describes the rewarded video to the bridged base, using the same PV shapes as the full-screen
 * format with its own methods, setting and show line.
 */
#include "services/ads/networks/pv_reward_ad_mgr.h"

#include "services/ads/networks/pv_network.h"

const BridgedManagerDescriptor& PVRewardADMgr::Descriptor() {
    // Built on the first call and kept for later ones. `loadPassesUserId` adds the user id as the
    // third load argument, after the placement id and the flag 2.
    static const BridgedManagerDescriptor descriptor{
        .network = PVNetwork::Bridge(),
        .type = ADSDKType::PVReward,
        .style = ADStyle::RewardVideo,
        .appName = std::string(PVNetwork::APP_NAME),
        .defaultAppKey = &AdNetworkSettings::PVAppKey,
        .defaultPosId = &AdNetworkSettings::PVRewardPosId,
        .calls = PVNetwork::Calls({.load = "loadVideoAd",
                                   .show = "showVideoAd",
                                   .has = "hasVideoCachedFinished",
                                   .loadPassesUserId = true,
                                   .showLine = "PV Reward ADShow:"}),
        .callbacks = PVNetwork::Callbacks(),
    };
    return descriptor;
}

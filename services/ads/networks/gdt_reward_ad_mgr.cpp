/*
 * Fills the GDT rewarded video's descriptor from the shared GDT pieces; its load lists the
 * placement id first and the user id second, while the show and the cache query take no arguments.
 */
#include "services/ads/networks/gdt_reward_ad_mgr.h"

#include "services/ads/networks/gdt_network.h"

const BridgedManagerDescriptor& GDTRewardADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor{
        .network = GDTNetwork::Bridge(),
        .type = ADSDKType::GDTReward,
        .style = ADStyle::RewardVideo,
        .calls = GDTNetwork::Calls({"loadRewardAd", {{BridgeArg::Kind::PosId}, {BridgeArg::Kind::UserId}}},
                                   {"showRewardAd", {}}, {"hasCachedFinished", {}}),
        .callbacks = GDTNetwork::RewardCallbacks(),
    };
    return descriptor;
}

/*
 * Enters the rewarded class in the given registry under its type.
 */
#include "services/ads/networks/wx_reward.h"

#include "services/ads/ad_manager_registry.h"

void WXReward::RegisterManager(ADManagerRegistry& registry) {
    registry.Register<WXReward>(ADSDKType::WXReward);
}

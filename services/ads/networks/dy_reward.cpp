/*
 * Enters the DY rewarded manager in the registry under its type.
 */
#include "services/ads/networks/dy_reward.h"

#include "services/ads/ad_manager_registry.h"

void DYReward::RegisterManager(ADManagerRegistry& registry) {
    registry.Register<DYReward>(ADSDKType::DYReward);
}

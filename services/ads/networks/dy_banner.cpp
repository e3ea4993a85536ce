/*
 * Enters the DY banner's manager in the registry under its type.
 */
#include "services/ads/networks/dy_banner.h"

#include "services/ads/ad_manager_registry.h"

void DYBanner::RegisterManager(ADManagerRegistry& registry) {
    registry.Register<DYBanner>(ADSDKType::DYBanner);
}

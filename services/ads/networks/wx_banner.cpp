/*
 * Enters the banner class in the given registry under its type.
 */
#include "services/ads/networks/wx_banner.h"

#include "services/ads/ad_manager_registry.h"

void WXBanner::RegisterManager(ADManagerRegistry& registry) {
    registry.Register<WXBanner>(ADSDKType::WXBanner);
}

/*
 * Enters the interstitial class in the given registry under its own type.
 */
#include "services/ads/networks/wx_interstitial.h"

#include "services/ads/ad_manager_registry.h"

void WXInterstitial::RegisterManager(ADManagerRegistry& registry) {
    registry.Register<WXInterstitial>(ADSDKType::WXInterstitial);
}

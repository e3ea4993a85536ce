/*
 * Enters the DY interstitial's manager in the registry under its type.
 */
#include "services/ads/networks/dy_interstitial.h"

#include "services/ads/ad_manager_registry.h"

void DYInterstitial::RegisterManager(ADManagerRegistry& registry) {
    registry.Register<DYInterstitial>(ADSDKType::DYInterstitial);
}

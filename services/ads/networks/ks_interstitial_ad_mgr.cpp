/*
 * Fills the KS interstitial's descriptor; "LoadInterAd" is what its show sends, despite the name.
 */
#include "services/ads/networks/ks_interstitial_ad_mgr.h"

#include "services/ads/networks/ks_network.h"

const BridgedManagerDescriptor& KSInterstitialADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor =
        KSNetwork::Descriptor(ADSDKType::KSInterstitial, ADStyle::Interstitial, "LoadInterAd");
    return descriptor;
}

/*
 * Fills the Google interstitial's descriptor; beyond its type and style, only the three bridge
 * method names set it apart from the banner.
 */
#include "services/ads/networks/google_inter_ad_mgr.h"

#include "services/ads/networks/google_network.h"

const BridgedManagerDescriptor& GoogleInterADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor{
        .network = GoogleNetwork::Bridge(),
        .type = ADSDKType::GADInterstitial,
        .style = ADStyle::Interstitial,
        .calls = GoogleNetwork::Calls({.load = "loadInter", .show = "showInter", .has = "hasInterCache"}),
        .callbacks = GoogleNetwork::Callbacks("OnADComplete"),
    };
    return descriptor;
}

/*
 * Fills the Google banner's descriptor by giving the shared Google builders its three bridge
 * method names; the completion is expected under "OnADComplete", the name the interstitial uses
 * too.
 */
#include "services/ads/networks/google_banner_ad_mgr.h"

#include "services/ads/networks/google_network.h"

const BridgedManagerDescriptor& GoogleBannerADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor{
        .network = GoogleNetwork::Bridge(),
        .type = ADSDKType::GADBanner,
        .style = ADStyle::Banner,
        .calls = GoogleNetwork::Calls({.load = "loadBanner", .show = "showBanner", .has = "hasBannerCache"}),
        .callbacks = GoogleNetwork::Callbacks("OnADComplete"),
    };
    return descriptor;
}

/*
 * Fills the KS full-screen video's descriptor; the placement id goes out with "LoadFullScreen",
 * sent by the show.
 */
#include "services/ads/networks/ks_full_screen_ad_mgr.h"

#include "services/ads/networks/ks_network.h"

const BridgedManagerDescriptor& KSFullScreenADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor =
        KSNetwork::Descriptor(ADSDKType::KSFullScreen, ADStyle::FullScreenVideo, "LoadFullScreen");
    return descriptor;
}

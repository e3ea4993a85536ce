/*
 * Describes the full-screen placement with the same calls and callbacks as the GDT interstitial;
 * just the type and style differ.
 */
#include "services/ads/networks/gdt_full_screen_ad_mgr.h"

#include "services/ads/networks/gdt_network.h"

const BridgedManagerDescriptor& GDTFullScreenADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor{
        .network = GDTNetwork::Bridge(),
        .type = ADSDKType::GDTFullScreen,
        .style = ADStyle::FullScreenVideo,
        .calls = GDTNetwork::InterCalls(),
        .callbacks = GDTNetwork::Callbacks(),
    };
    return descriptor;
}

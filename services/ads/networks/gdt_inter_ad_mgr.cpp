/*
 * Describes the GDT interstitial wholly from the network's shared parts, adding nothing but its
 * type and style.
 */
#include "services/ads/networks/gdt_inter_ad_mgr.h"

#include "services/ads/networks/gdt_network.h"

const BridgedManagerDescriptor& GDTInterADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor{
        .network = GDTNetwork::Bridge(),
        .type = ADSDKType::GDTInter,
        .style = ADStyle::Interstitial,
        .calls = GDTNetwork::InterCalls(),
        .callbacks = GDTNetwork::Callbacks(),
    };
    return descriptor;
}

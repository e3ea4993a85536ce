/*
 * Describes the GDT banner from the network's shared binding and callbacks, supplying its own Java
 * method names. It passes a fourth call, `closeBanner`, which the GDT interstitial calls leave
 * out.
 */
#include "services/ads/networks/gdt_banner_ad_mgr.h"

#include "services/ads/networks/gdt_network.h"

const BridgedManagerDescriptor& GDTBannerADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor{
        .network = GDTNetwork::Bridge(),
        .type = ADSDKType::GDTBanner,
        .style = ADStyle::Banner,
        .calls = GDTNetwork::Calls({"loadBanner", {{BridgeArg::Kind::PosId}}}, {"showBanner", {}},
                                   {"hasBannerCachedFinished", {}}, BridgeCall{"closeBanner", {}}),
        .callbacks = GDTNetwork::Callbacks(),
    };
    return descriptor;
}

/*
 * Describes the full-screen video to the bridged base by filling the shared PV shapes with this
 * format's bridge methods, setting and show line.
 */
#include "services/ads/networks/pv_fullscreen_ad_mgr.h"

#include "services/ads/networks/pv_network.h"

const BridgedManagerDescriptor& PVFullscreenADMgr::Descriptor() {
    // Built on the first call and shared by later ones. `loadPassesUserId` is left at false, so
    // the load sends two arguments: the placement id and the flag 2.
    static const BridgedManagerDescriptor descriptor{
        .network = PVNetwork::Bridge(),
        .type = ADSDKType::PVFullscreen,
        .style = ADStyle::FullScreenVideo,
        .appName = std::string(PVNetwork::APP_NAME),
        .defaultAppKey = &AdNetworkSettings::PVAppKey,
        .defaultPosId = &AdNetworkSettings::PVFullscreenPosId,
        .calls = PVNetwork::Calls({.load = "loadFullScreenAd",
                                   .show = "showFullScreenAd",
                                   .has = "hasFullScreenCachedFinished",
                                   .showLine = "PV Full ADShow"}),
        .callbacks = PVNetwork::Callbacks(),
    };
    return descriptor;
}

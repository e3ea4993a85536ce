/*
 * Describes the full-screen video from CSJ's shared calls and video callbacks, adding its own
 * type, style and callback names. A skip runs the complete row, so a skipped video also counts as
 * watched when the close comes.
 */
#include "services/ads/networks/csj_fullscreen_ad_mgr.h"

#include "services/ads/networks/csj_network.h"

const BridgedManagerDescriptor& CSJFullscreenADMgr::Descriptor() {
    // The last argument of `VideoCallbacks` fixes the load failure's message, so listeners get
    // "ADVideoLoadFail" instead of the bridge's text.
    static const BridgedManagerDescriptor descriptor{
        .network = CSJNetwork::Bridge(),
        .type = ADSDKType::CSJFullscreen,
        .style = ADStyle::FullScreenVideo,
        .appName = std::string(CSJNetwork::APP_NAME),
        .calls = CSJNetwork::FullScreenCalls(),
        .callbacks = CSJNetwork::VideoCallbacks({.loadOk = "TTFullADLoadOk",
                                                 .loadFail = "TTFullADLoadFail",
                                                 .show = "TTFullADVideoShow",
                                                 .complete = "TTFullADVideoComplete",
                                                 .skip = "TTFullADVideoSkip",
                                                 .close = "TTFullADVideoClose",
                                                 .clicked = "TTFullADVideoClicked"},
                                                "ADVideoLoadFail"),
    };
    return descriptor;
}

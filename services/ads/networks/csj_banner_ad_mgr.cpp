/*
 * Fills in the constant table that makes the shared bridge code act as the CSJ banner: the
 * network's binding, the Java methods to load, show, close and query the ad, and the rows for its
 * callbacks. `BridgedADManager` reads it in its constructor and again whenever it builds a
 * `View()`.
 */
#include "services/ads/networks/csj_banner_ad_mgr.h"

#include "services/ads/networks/csj_network.h"

const BridgedManagerDescriptor& CSJBannerADMgr::Descriptor() {
    // Built at the first call and kept until the program exits, so the returned reference stays
    // valid for callers.
    static const BridgedManagerDescriptor descriptor{
        .network = CSJNetwork::Bridge(),
        .type = ADSDKType::CSJBanner,
        .style = ADStyle::Banner,
        .appName = std::string(CSJNetwork::APP_NAME),
        .calls = {.load = BridgeCall{"loadBanner", {{BridgeArg::Kind::PosId}}},
                  .show = BridgeCall{"showBanner", {}},
                  .close = BridgeCall{"closeBanner", {}},
                  .has = BridgeCall{"hasBannerCachedFinished", {}},
                  .loadFailure = CSJNetwork::DisplayLoadFailure()},
        .callbacks = CSJNetwork::DisplayCallbacks({.loadOk = "OnADLoadOk",
                                                   .loadFail = "OnADLoadFail",
                                                   .show = "OnADShow",
                                                   .complete = "OnADComplete",
                                                   .close = "OnADClose",
                                                   .clicked = "OnADClicked"},
                                                  CallbackRow::DebugLine::Message, ""),
    };
    return descriptor;
}

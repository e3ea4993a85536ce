/*
 * Describes a second interstitial that plays through the same Java methods as CSJ's full-screen
 * video. Its type, style and callback names set it apart, and it also logs each load.
 */
#include "services/ads/networks/csj_new_interstitial_ad_mgr.h"

#include "services/ads/networks/csj_network.h"

const BridgedManagerDescriptor& CSJNewInterstitialADMgr::Descriptor() {
    static const BridgedManagerDescriptor descriptor{
        .network = CSJNetwork::Bridge(),
        .type = ADSDKType::CSJNewInterstitial,
        .style = ADStyle::Interstitial,
        .appName = std::string(CSJNetwork::APP_NAME),
        .calls =
            [] {
                // `FullScreenCalls` returns by value, so the log line added here stays out of the
                // full-screen manager's table. The lambda runs at once, which lets the finished
                // `descriptor` be const.
                PlacementCalls calls = CSJNetwork::FullScreenCalls();
                calls.loadLogs = {CSJNetwork::LoadAdLog()};
                return calls;
            }(),
        .callbacks = CSJNetwork::VideoCallbacks({.loadOk = "TTNewInterADLoadOk",
                                                 .loadFail = "TTNewInterADLoadFail",
                                                 .show = "TTNewInterADVideoShow",
                                                 .complete = "TTNewInterADVideoComplete",
                                                 .skip = "TTNewInterADVideoSkip",
                                                 .close = "TTNewInterADVideoClose",
                                                 .clicked = "TTNewInterADVideoClicked"},
                                                "ADVideoLoadFail"),
    };
    return descriptor;
}

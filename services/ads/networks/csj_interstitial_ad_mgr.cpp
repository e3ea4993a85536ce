/*
 * Describes the CSJ interstitial: its own load, show and readiness methods, combined with the
 * display callbacks it shares with the banner. It has no `close` call, so the table offers no
 * bridge method to take the ad down. Load failures reach the facade with the bridge's text but
 * write no debug line.
 */
#include "services/ads/networks/csj_interstitial_ad_mgr.h"

#include "services/ads/networks/csj_network.h"

const BridgedManagerDescriptor& CSJInterstitialADMgr::Descriptor() {
    // The completion row answers "TTInteractionRenderSuccess", so the completion flag is set when
    // that message arrives, and the close row does not hand it over.
    static const BridgedManagerDescriptor descriptor{
        .network = CSJNetwork::Bridge(),
        .type = ADSDKType::CSJInterstitial,
        .style = ADStyle::Interstitial,
        .appName = std::string(CSJNetwork::APP_NAME),
        .calls = {.load = BridgeCall{"loadInteraction", {{BridgeArg::Kind::PosId}}},
                  .show = BridgeCall{"showInteractionAd", {}},
                  .has = BridgeCall{"hasInteractionFinished", {}},
                  .loadLogs = {CSJNetwork::LoadAdLog()},
                  .loadFailure = CSJNetwork::DisplayLoadFailure(),
                  .hasFailure = {"[CSJ Interaction HasCachedAll] error: ", engine::LogLevel::ERROR, false}},
        .callbacks = CSJNetwork::DisplayCallbacks({.loadOk = "TTInteractionLoadOk",
                                                   .loadFail = "TTInteractionLoadFail",
                                                   .show = "TTInteractionShowed",
                                                   .complete = "TTInteractionRenderSuccess",
                                                   .close = "TTInteractionClosed",
                                                   .clicked = "TTInteractionOnClicked"},
                                                  CallbackRow::DebugLine::None, "ADVideoComplete"),
    };
    return descriptor;
}

/*
 * Describes the interstitial as data: its bridge methods, show log and callback names, which
 * ADUnionNetwork turns into calls and callback rows. Each callback name has to match what the
 * bridge sends, letter for letter, or Receive finds no row and nothing is reported.
 */
#include "services/ads/networks/ad_union_interstitial_ad_mgr.h"

#include "services/ads/networks/ad_union_network.h"

const BridgedManagerDescriptor& ADUnionInterstitialADMgr::Descriptor() {
    // Built on the first call and kept. The two keys are member pointers, so the settings are read
    // when SetDefaults runs, not here. The init result is logged even with `isDebug` off.
    static const BridgedManagerDescriptor descriptor{
        .network = ADUnionNetwork::Bridge(),
        .type = ADSDKType::ADUnionInter,
        // The dispatcher shows it as an interstitial, and it is one.
        .style = ADStyle::Interstitial,
        .defaultAppKey = &AdNetworkSettings::ADUnionAppKey,
        .defaultPosId = &AdNetworkSettings::ADUnionInterstitialPosId,
        .calls = ADUnionNetwork::Calls(
            {.load = "adLoadInterstitialAd", .has = "hasInterstitialCachedFinished", .show = "adShowInterstitialAd"},
            {"Adunion adShowInterstitialAd", engine::LogLevel::INFO, false}),
        .callbacks = ADUnionNetwork::VideoCallbacks({
            .show = {"AdInterstitialShow", "from android/ios, ADUnion FullADVideoShow"},
            .click = {"AdInterstitialClick", "from android/ios, ADUnion FullADVideoClicked"},
            .loaded = {"AdInterstitialLoaded", "from android/ios, ADUnion FullADLoadOk:"},
            .failed = "AdInterstitialLoadFailed",
            .complete = {"AdInterstitialComplete", "from android/ios, ADUnion FullADVideoComplete"},
            .closed = {"AdInterstitialClosed", "from android/ios, ADUnion FullADVideoClose"},
            .showFail = "AdInterstitialShowFail",
            .initResultDebugOnly = false,
        }),
    };
    return descriptor;
}

/*
 * Describes the rewarded video as data, in the same shape as the interstitial but with its own
 * bridge methods, callback names and debug texts. ADUnionNetwork builds the calls and callback
 * rows from them.
 */
#include "services/ads/networks/ad_union_video_ad_mgr.h"

#include "services/ads/networks/ad_union_network.h"

const BridgedManagerDescriptor& ADUnionVideoADMgr::Descriptor() {
    // Built on the first call and kept, so the member pointers and rows stay valid for the views
    // that refer to them. `initResultDebugOnly` is not set and keeps its default of true: the init
    // result is logged only while `isDebug` is on.
    static const BridgedManagerDescriptor descriptor{
        .network = ADUnionNetwork::Bridge(),
        .type = ADSDKType::ADUnionVideo,
        .style = ADStyle::RewardVideo,
        .defaultAppKey = &AdNetworkSettings::ADUnionAppKey,
        .defaultPosId = &AdNetworkSettings::ADUnionVideoPosId,
        // Its show log reads " loadAd", as the game writes it.
        .calls = ADUnionNetwork::Calls(
            {.load = "adLoadVideoAd", .has = "hasVideoAdCachedFinished", .show = "adShowVideoAd"}, {" loadAd"}),
        .callbacks = ADUnionNetwork::VideoCallbacks({
            .show = {"AdUnionVideoAdShow", "from android/ios, ADUnion Reward VideoShow"},
            .click = {"AdUnionVideoAdClick", "from android/ios, ADUnion Reward VideoClicked"},
            .loaded = {"AdUnionVideoAdLoaded", "from android/ios, ADUnion Reward LoadOk Msg:"},
            .failed = "AdUnionVideoAdFailed",
            .complete = {"AdUnionVideoAdComplete", "from android/ios, ADUnion Reward VideoComplete"},
            .closed = {"AdUnionVideoAdClosed", "from android/ios, ADUnion ADVideoClose"},
            .showFail = "AdUnionVideoAdShowFail",
        }),
    };
    return descriptor;
}

/*
 * Describes the CSJ rewarded video, which uses its own load, show and readiness methods but the
 * same callback pattern as the full-screen formats. A completion or a skip sets the flag, and the
 * close hands the reward to the listener. `ADShow` returns what the bridge answers.
 */
#include "services/ads/networks/csj_reward_ad_mgr.h"

#include "services/ads/networks/csj_network.h"

const BridgedManagerDescriptor& CSJRewardADMgr::Descriptor() {
    using Kind = BridgeArg::Kind;
    // The load passes three arguments in order: placement id, 2, user id. `std::nullopt` leaves
    // the failure message unset, so listeners receive the bridge's own text.
    static const BridgedManagerDescriptor descriptor{
        .network = CSJNetwork::Bridge(),
        .type = ADSDKType::CSJReward,
        .style = ADStyle::RewardVideo,
        .appName = "Forvanik",
        .calls = {.load = BridgeCall{"loadAd",
                                     {{Kind::PosId}, BridgeArg::Literal(CSJNetwork::VIDEO_LOAD_FLAG), {Kind::UserId}}},
                  .show = BridgeCall{"showAd", {}},
                  .showAnswer = PlacementCalls::ShowAnswer::Bridge,
                  .has = BridgeCall{"hasCachedFinished", {}},
                  .hasFailure = {"[CSJ Reward HasCachedAll] error: ", engine::LogLevel::ERROR, false}},
        .callbacks = CSJNetwork::VideoCallbacks({.loadOk = "TTADLoadOk",
                                                 .loadFail = "TTADLoadFail",
                                                 .show = "TTADVideoShow",
                                                 .complete = "TTADVideoComplete",
                                                 .skip = "TTADVideoSkip",
                                                 .close = "TTADVideoClose",
                                                 .clicked = "TTADClicked"},
                                                std::nullopt),
    };
    return descriptor;
}

/*
 * Assembles the rewarded video's descriptor from the shared Oppo shapes and then adjusts what a
 * reward needs. The calls gain a line for the unbound case, and the callbacks gain a reward row
 * that sets the completion. The close row depends on that completion: it asks for a reload unless
 * the view was completed.
 */
#include "services/ads/networks/oppo_reward_ad_mgr.h"

#include <utility>
#include <vector>

#include "services/ads/networks/oppo_network.h"
#include "services/ads/networks/reported_callback.h"

namespace {

constexpr std::string_view FAILURE_PREFIX = "OppoADUnionRewardADMgr";

PlacementCalls RewardCalls() {
    PlacementCalls calls =
        OppoNetwork::Calls({.load = "LoadRewardVideo", .show = "ShowReward", .has = "hasVideoCache"}, FAILURE_PREFIX);
    // Set on the returned copy, so the shared shape and any other manager built from it stay as
    // they are.
    calls.unboundLog = LogLine{"_plugin == null:", engine::LogLevel::INFO, false};
    return calls;
}

std::vector<CallbackRow> RewardCallbacks() {
    // A video closed before its end brings no completion, hence no reload from the facade: the manager loads.
    std::vector<CallbackRow> rows = OppoNetwork::Callbacks({.loadOk = "ADVideoLoadOK",
                                                            .loadFail = "ADVideoLoadFail",
                                                            .show = "ADVIDEO_SHOW",
                                                            .click = "ADClick",
                                                            .close = "ADVIDEO_CLOSE",
                                                            .loadFailLine = "AD RewardVideo LoadFail:"},
                                                           CallbackRow::Follow::ReloadUnlessCompleted);
    // The reward row is the one that marks the view completed. Without it, `ReloadUnlessCompleted`
    // on the close row would treat a fully watched video like one that was broken off.
    CallbackRow reward = ReportedCallback("ADReward", &ADMgr::TriggerADComplete, "ADVideoComplete");
    reward.completion = CallbackRow::Completion::Set;
    rows.push_back(std::move(reward));
    return rows;
}

}  // namespace

const BridgedManagerDescriptor& OppoRewardADMgr::Descriptor() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Designated initializers must follow the order in which the fields are declared.
    static const BridgedManagerDescriptor descriptor{
        .network = OppoNetwork::Bridge(FAILURE_PREFIX),
        .type = ADSDKType::OppoAdVideo,
        .style = ADStyle::RewardVideo,
        .defaultAppKey = &AdNetworkSettings::OppoAppKey,
        .defaultPosId = &AdNetworkSettings::OppoPosId,
        .calls = RewardCalls(),
        .callbacks = RewardCallbacks(),
    };
    return descriptor;
}

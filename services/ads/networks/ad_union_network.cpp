/*
 * Builds the descriptor parts the ADUnion managers share, by filling in the general keyed-bridge
 * templates with this network's class, texts and names.
 */
#include "services/ads/networks/ad_union_network.h"

#include <utility>

namespace {

constexpr std::string_view MISSING_CLASS = "Can't find AdUnionBridge";

}  // namespace

BridgedNetwork ADUnionNetwork::Bridge() {
    return KeyedBridgeNetwork::Bridge(JAVA_CLASS, MISSING_CLASS);
}

PlacementCalls ADUnionNetwork::Calls(const KeyedBridgeNetwork::FormatMethods& methods, LogLine showLog) {
    PlacementCalls calls = KeyedBridgeNetwork::Calls(methods);
    // Replaces the whole list of load logs. WithTries comes before the bridge is checked, so an
    // unbound manager writes the line too.
    calls.loadLogs = {{{" loadAd"}, PlacementCalls::LoadLogAt::WithTries}};
    calls.showLog = std::move(showLog);
    return calls;
}

std::vector<CallbackRow> ADUnionNetwork::VideoCallbacks(const VideoCallbackNames& names) {
    using Network = KeyedBridgeNetwork;
    // Rows are found by name, so their order matters only if two names are equal; then the later
    // row is never run.
    return {
        Network::Shown(names.show.name, names.show.text),
        Network::Clicked(names.click.name, names.click.text),
        Network::Loaded(names.loaded.name, names.loaded.text),
        Network::LoadFailed(names.failed, std::string(LOAD_FAILED)),
        Network::Completed(names.complete.name, names.complete.text),
        Network::Closed(names.closed.name, names.closed.text),
        Network::ShowFailed(names.showFail),
        Network::InitResult(INIT_RESULT, names.initResultDebugOnly),
    };
}

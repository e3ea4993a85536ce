/*
 * Adds what is particular to MetaAd to the keyed bridge pieces: the class name, the load and show
 * logs, and the callback list of the two video formats. The managers call these functions while
 * building their descriptors, and each call returns a new value that the caller may still extend.
 */
#include "services/ads/networks/meta_ad_network.h"

namespace {

constexpr std::string_view MISSING_CLASS = "Can't find MetaAdBridge";

}  // namespace

BridgedNetwork MetaAdNetwork::Bridge(std::string_view textOwner) {
    return KeyedBridgeNetwork::Bridge(JAVA_CLASS, MISSING_CLASS, textOwner);
}

PlacementCalls MetaAdNetwork::Calls(const KeyedBridgeNetwork::FormatMethods& methods, std::string_view showLog,
                                    std::string_view textOwner) {
    PlacementCalls calls = KeyedBridgeNetwork::Calls(methods, textOwner);
    // This assignment replaces the whole list, so a format's extra load log must be appended to
    // the returned value, as the banner does.
    calls.loadLogs = {{{" loadAd"}, PlacementCalls::LoadLogAt::BeforeBudget}};
    calls.showLog = LogLine{std::string(showLog)};
    return calls;
}

std::vector<CallbackRow> MetaAdNetwork::VideoCallbacks(const VideoCallbackNames& names) {
    using Network = KeyedBridgeNetwork;
    // Apart from the close, both formats log the same texts, so a "Reward" line may come from the
    // full-screen video too.
    return {
        Network::Shown(names.show, "from android/ios, MetaAd Reward VideoShow"),
        Network::Clicked(names.click, "from android/ios, MetaAd Reward VideoClicked"),
        Network::Loaded(names.loaded, "from android/ios, MetaAd Reward LoadOk Msg:"),
        Network::LoadFailed(names.failed, std::nullopt),
        // A skip is reported and nothing is logged.
        {.name = names.skip,
         .trigger = &ADMgr::TriggerADSkiped,
         .message = names.skipMessage,
         .debugLine = CallbackRow::DebugLine::None},
        Network::Completed(VIDEO_COMPLETE, "from android/ios, MetaAd Reward VideoComplete"),
        Network::Closed(names.closed, names.closedText),
        Network::InitResult(names.initResult, true),
    };
}

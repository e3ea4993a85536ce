#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/ads/networks/bridged_manager_descriptor.h"
#include "services/ads/networks/keyed_bridge_network.h"

/// What the three ADUnion managers share: the bridge class, the load log of every format and the callbacks of
/// the interstitial and the video, which differ only in their names and debug texts.
class ADUnionNetwork final {
public:
    /// A callback's name and its debug text.
    struct NamedText {
        std::string name, text;
    };
    struct VideoCallbackNames {
        NamedText show, click, loaded;
        std::string failed;
        NamedText complete, closed;
        std::string showFail;
        /// The init result is logged only while `isDebug`; otherwise in every build.
        bool initResultDebugOnly = true;
    };

    static constexpr std::string_view JAVA_CLASS = "com.qxv.adunion.AdUnionBridge";
    /// Answered by the interstitial and the video; the bridge tells them apart by the object it sends to.
    static constexpr std::string_view INIT_RESULT = "AdUnionInitResult";
    /// The fixed text of every load failure the bridge reports, whatever its own text.
    static constexpr std::string_view LOAD_FAILED = "ADVideoLoadFail";

    static BridgedNetwork Bridge();
    /// Every load with a try left logs the manager's name and " loadAd"; every show writes `showLog`.
    static PlacementCalls Calls(const KeyedBridgeNetwork::FormatMethods& methods, LogLine showLog);
    static std::vector<CallbackRow> VideoCallbacks(const VideoCallbackNames& names);
};

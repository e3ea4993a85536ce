#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/ads/networks/bridged_manager_descriptor.h"
#include "services/ads/networks/keyed_bridge_network.h"

/// What the four MetaAd managers share: the bridge class, the load log of every format and the callbacks of
/// the two video formats, which the bridge tells apart only by the object it sends to.
class MetaAdNetwork final {
public:
    /// The callback names of a video format and the texts that differ between the two.
    struct VideoCallbackNames {
        std::string show, click, loaded, failed, skip, skipMessage, closed, closedText, initResult;
    };

    static constexpr std::string_view JAVA_CLASS = "com.qxv.metaad.MetaAdBridge";
    /// The full-screen manager's fixed texts carry the video manager's name, as the game writes them.
    static constexpr std::string_view VIDEO_MANAGER = "MetaAdVideoADMgr";
    /// The one completion callback name of both video formats.
    static constexpr std::string_view VIDEO_COMPLETE = "MetaAdVideoAdComplete";

    static BridgedNetwork Bridge(std::string_view textOwner = {});
    /// Every load logs the manager's name and " loadAd" before the try budget; every show its name and
    /// `showLog`.
    static PlacementCalls Calls(const KeyedBridgeNetwork::FormatMethods& methods, std::string_view showLog,
                                std::string_view textOwner = {});
    static std::vector<CallbackRow> VideoCallbacks(const VideoCallbackNames& names);
};

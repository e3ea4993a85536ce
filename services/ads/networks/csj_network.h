#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/networks/bridged_manager_descriptor.h"

/// What the five CSJ managers share: the bridge class and its binding, the full-screen video calls that two of
/// them play through, and the two shapes of their callbacks.
class CSJNetwork final {
public:
    struct VideoCallbackNames {
        std::string loadOk, loadFail, show, complete, skip, close, clicked;
    };
    struct DisplayCallbackNames {
        std::string loadOk, loadFail, show, complete, close, clicked;
    };

    static constexpr std::string_view JAVA_CLASS = "com.qxv.csjsdk.CSJAdBridge";
    /// The application name `bind` gets from every manager but the rewarded video's.
    static constexpr std::string_view APP_NAME = "Tessmarik";
    /// The second argument of the video loads; the network's own, always 2.
    static constexpr int32_t VIDEO_LOAD_FLAG = 2;

    static BridgedNetwork Bridge();
    /// `loadFullScreenAd`, `showFullScreenAd` (answering whether it showed) and `hasFullScreenCachedFinished`.
    static PlacementCalls FullScreenCalls();
    /// The manager's name and " loadAd" at every load, before the try budget.
    static PlacementCalls::LoadLog LoadAdLog();
    /// The load failure of the banner and the interstitial: the name and the text run together.
    static FailureText DisplayLoadFailure();

    /// The video managers': only failures of loads are reported, a skip counts as a completion and the close
    /// hands a watched ad's reward to the listener. `loadFailMessage` none: the bridge's text.
    static std::vector<CallbackRow> VideoCallbacks(const VideoCallbackNames& names,
                                                   std::optional<std::string> loadFailMessage);
    /// The banner's and the interstitial's: a load success is reported, a completion is only marked.
    static std::vector<CallbackRow> DisplayCallbacks(const DisplayCallbackNames& names,
                                                     CallbackRow::DebugLine loadFailDebugLine,
                                                     std::string completeMessage);
};

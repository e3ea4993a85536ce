#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/ads/networks/bridged_manager_descriptor.h"

/// What the three Google managers share: the bridge class and its binding, the shape of their placement calls
/// and their callbacks, which differ only in the name of the completion.
class GoogleNetwork final {
public:
    /// A format's three methods on the bridge class.
    struct FormatMethods {
        std::string load, show, has;
    };

    static constexpr std::string_view JAVA_CLASS = "com.qxv.googlead.GoogleADBridge";

    static BridgedNetwork Bridge();
    /// The load takes the placement id alone; a show goes out only with an ad loaded.
    static PlacementCalls Calls(const FormatMethods& methods);
    /// `completion`: the callback that reports the ad watched ("OnADComplete", or the reward's "OnReward").
    static std::vector<CallbackRow> Callbacks(std::string completion);
};

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/networks/bridged_manager_descriptor.h"

/// What the two PV managers share: the bridge class and its binding, the shape of their placement calls and
/// their seven callbacks.
class PVNetwork final {
public:
    /// The bridge methods of one format and what its manager writes.
    struct Format {
        std::string load, show, has;
        /// The load passes the facade's user id after the placement and the flag.
        bool loadPassesUserId = false;
        /// Written at every show, in every build.
        std::string showLine;
    };

    static constexpr std::string_view JAVA_CLASS = "com.zembrolt.pvsdkbridge.PVSdkBridge";
    static constexpr std::string_view APP_NAME = "Forvanik";
    /// The second argument of the loads; the network's own, always 2.
    static constexpr int32_t LOAD_FLAG = 2;

    static BridgedNetwork Bridge();
    /// The show answers whether it showed; the manager's name and " ADLoad:" go with every load call.
    static PlacementCalls Calls(const Format& format);
    /// A skip counts as a completion, and the close hands a watched video's reward to the listener.
    static std::vector<CallbackRow> Callbacks();
};

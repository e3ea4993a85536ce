#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/ads/networks/bridged_manager_descriptor.h"

/// What the two Oppo managers share: the bridge class and its binding, the shape of their placement calls and
/// of their callbacks. The network writes its failures under its own manager names, which are not the classes'.
class OppoNetwork final {
public:
    /// The bridge methods of one format.
    struct FormatMethods {
        std::string load, show, has;
    };
    /// What the facade hears from each callback of one format.
    struct CallbackMessages {
        std::string loadOk, loadFail, show, click, close;
        /// The error line of a load failure, before the bridge's text; written in every build.
        std::string loadFailLine;
    };

    static constexpr std::string_view JAVA_CLASS = "com.qxv.oppoad.OppoUnionADBridge";

    /// `failurePrefix` names the manager in the binding failure.
    static BridgedNetwork Bridge(std::string_view failurePrefix);
    /// Every call guarded with the failure texts of `failurePrefix`; `HasCached` asks the bridge, `HasCachedAll`
    /// answers false.
    static PlacementCalls Calls(const FormatMethods& methods, std::string_view failurePrefix);
    /// The rows both managers have; `closeFollow` is what follows the close's report. `ADShow` and `ADClose` from the
    /// network are rows, never the contract's operations of those names, so a force-close by the facade reports
    /// nothing.
    static std::vector<CallbackRow> Callbacks(const CallbackMessages& messages,
                                              CallbackRow::Follow closeFollow = CallbackRow::Follow::None);
};

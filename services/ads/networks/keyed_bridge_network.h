#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/ads/networks/bridged_manager_descriptor.h"

/// What the MetaAd and ADUnion managers share: a bridge class bound with the activity and the application key,
/// its debug switch set in every build; one load (by placement id), has and show call per format; a show that
/// finds nothing cached starts a fresh load; and the shapes of their callbacks.
///
/// Fixed texts begin with a text owner: empty for the manager's own name, or the name a manager's texts carry
/// as the game gives them (some carry another manager's name).
class KeyedBridgeNetwork final {
public:
    struct FormatMethods {
        std::string load, has, show;
    };

    /// The user id of the fresh load a show starts when nothing is cached.
    static constexpr std::string_view NOTHING_CACHED_USER = "user123";

    /// `missingClass` is logged as an error when the bridge class cannot be had.
    static BridgedNetwork Bridge(std::string_view javaClass, std::string_view missingClass,
                                 std::string_view textOwner = {});
    /// The format's calls with the common failure texts; `has` asks in `HasCached`, and a show with nothing
    /// cached loads afresh with `NOTHING_CACHED_USER` and answers false.
    static PlacementCalls Calls(const FormatMethods& methods, std::string_view textOwner = {});
    /// The owner (or the manager's name), `text`, then the failure's message.
    static FailureText Failure(std::string_view textOwner, std::string_view text, engine::LogLevel level);

    /// A debug line of the callback's own, with the bridge's text after it when `withMessage`.
    static CallbackLine DebugText(std::string_view text, bool withMessage = false);

    /// Its debug line, then the show is reported.
    static CallbackRow Shown(std::string_view name, std::string_view debugText);
    /// Only its debug line: clicks are not reported.
    static CallbackRow Clicked(std::string_view name, std::string_view debugText);
    /// A loaded ad is only logged, the bridge's text after the debug text; the facade learns of it by asking.
    static CallbackRow Loaded(std::string_view name, std::string_view debugText);
    /// Reported while `reportLoadFail` is set, with `message` or (none) the bridge's own text; no debug line.
    static CallbackRow LoadFailed(std::string_view name, std::optional<std::string> message);
    /// Its debug line, the completion is reported and the ad marked watched.
    static CallbackRow Completed(std::string_view name, std::string_view debugText);
    /// Its debug line, the close is reported, then a watched ad's reward goes to the listener.
    static CallbackRow Closed(std::string_view name, std::string_view debugText);
    /// A show the network could not make ends the caller's request with its close and loads afresh; it is no
    /// load failure, so no retry spends a try.
    static CallbackRow ShowFailed(std::string_view name);
    /// The bridge's report of its initialisation, logged as an error (`debugOnly`: only while `isDebug`).
    static CallbackRow InitResult(std::string_view name, bool debugOnly);
};

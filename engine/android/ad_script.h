#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::android {

/// What a simulated ad does once it shows, each a callback of the format's target.
enum class AdEvent { SHOWN, CLICKED, COMPLETED, SKIPPED, CLOSED };

/// One event of a show, `at` real seconds after the show call (0: on the next frame).
struct TimedAdEvent {
    AdEvent event;
    float at = 0.0f;
};

/// How a load ends: loaded or failed after `delay` real seconds, or never.
struct LoadScript {
    enum class Outcome { LOADED, FAILED, SILENCE };

    Outcome outcome = Outcome::LOADED;
    float delay = 0.5f;
    /// The error text of a failure, sent with the load-fail callback.
    std::string message = "simulated load failure";
};

/// How a show goes: its events play in time order; a failed show answers false (a bool show) and sends the
/// format's show-failure callback if it has one; a silent show is accepted and nothing ever follows.
struct ShowScript {
    enum class Outcome { PLAY, FAIL, SILENCE };

    Outcome outcome = Outcome::PLAY;
    std::vector<TimedAdEvent> events{{AdEvent::SHOWN, 0.0f}, {AdEvent::COMPLETED, 1.0f}, {AdEvent::CLOSED, 1.2f}};
};

/// The outcomes a developer can pick for every ad of a run (`--ad-outcome`).
enum class AdOutcome { COMPLETE, SKIP, CLOSE, SHOW_FAIL, SILENCE, LOAD_FAIL };

/// The scripted outcome of the loads and shows of one slot. The defaults: loaded after 0.5 s; shown at once,
/// completed after 1.0 s, closed after 1.2 s.
struct AdScript {
    LoadScript load;
    ShowScript show;

    /// The script that takes every ad down the road `outcome` names.
    static AdScript For(AdOutcome outcome);
};

/// The command-line names of the outcomes, in the enum's order: "complete", "skip", "close", "show-fail",
/// "silence", "load-fail".
const std::vector<std::string>& AdOutcomeNames();
/// The outcome of that command-line name, or none.
std::optional<AdOutcome> ParseAdOutcome(std::string_view name);

}  // namespace engine::android

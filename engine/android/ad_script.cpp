#include "engine/android/ad_script.h"

#include <algorithm>

namespace engine::android {

AdScript AdScript::For(AdOutcome outcome) {
    AdScript script;
    switch (outcome) {
        case AdOutcome::COMPLETE:
            break;
        case AdOutcome::SKIP:
            script.show.events = {{AdEvent::SHOWN, 0.0f}, {AdEvent::SKIPPED, 1.0f}, {AdEvent::CLOSED, 1.2f}};
            break;
        case AdOutcome::CLOSE:
            script.show.events = {{AdEvent::SHOWN, 0.0f}, {AdEvent::CLOSED, 1.2f}};
            break;
        case AdOutcome::SHOW_FAIL:
            script.show.outcome = ShowScript::Outcome::FAIL;
            break;
        case AdOutcome::SILENCE:
            script.show.outcome = ShowScript::Outcome::SILENCE;
            break;
        case AdOutcome::LOAD_FAIL:
            script.load.outcome = LoadScript::Outcome::FAILED;
            break;
    }
    return script;
}

const std::vector<std::string>& AdOutcomeNames() {
    static const std::vector<std::string> NAMES{"complete", "skip", "close", "show-fail", "silence", "load-fail"};
    return NAMES;
}

std::optional<AdOutcome> ParseAdOutcome(std::string_view name) {
    const std::vector<std::string>& names = AdOutcomeNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<AdOutcome>(it - names.begin());
}

}  // namespace engine::android

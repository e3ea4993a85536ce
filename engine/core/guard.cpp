/*
 * Turns a caught exception into an error line; whatever the logging itself throws is caught as
 * well, since leaving a noexcept function would terminate the program.
 */
#include "engine/core/guard.h"

namespace engine {

void LogGuardedFailure(std::string_view who, std::string_view what, const char* error) noexcept {
    try {
        if (error == nullptr) {
            Log::Error("{}: {} failed with an unknown exception", who, what);
        } else {
            Log::Error("{}: {} failed: {}", who, what, error);
        }
    } catch (...) {
        FatalFailure::Raise(who, what);
    }
}

}  // namespace engine

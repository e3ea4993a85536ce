#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/guard.h"

/// The guard around every call of a channel host into its SDK: a failure is logged as an error, "<host> <call>
/// Failed:" followed by its message, and the host stays usable.
class ChannelCall final {
public:
    /// Runs `body`; whether it went through. `secret`, when given, is masked in the logged message. Running out
    /// of memory is left to the engine's boundary, which ends the run.
    template <class F>
    static bool Guarded(std::string_view host, std::string_view call, F&& body, std::string_view secret = {}) {
        // The bridge's AndroidJavaException and the Hykb SDK's own failures alike.
        return engine::Attempt(std::forward<F>(body),
                               [&](const std::exception& e) { LogFailure(host, call, e.what(), secret); });
    }

private:
    static void LogFailure(std::string_view host, std::string_view call, std::string_view message,
                           std::string_view secret);
};

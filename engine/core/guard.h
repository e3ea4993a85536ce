#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

/// The engine's dispatch boundary: runs `call`, and logs an exception it throws with the name of whoever was
/// called and what, instead of letting it end the frame.
template <class F>
void Guarded(std::string_view who, std::string_view what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("{}: {} failed: {}", who, what, e.what());
    } catch (...) {
        Log::Error("{}: {} failed with an unknown exception", who, what);
    }
}

}  // namespace engine

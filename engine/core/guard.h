#pragma once

#include <exception>
#include <new>
#include <string_view>

#include "engine/core/fatal_failure.h"
#include "engine/core/log.h"

namespace engine {

/// Logs "who: what failed: error" (a null error: an unknown exception); a log that runs out of memory doing so
/// raises the fatal failure instead.
void LogGuardedFailure(std::string_view who, std::string_view what, const char* error) noexcept;

/// The engine's dispatch boundary: runs `call`, and logs an exception it throws with the name of whoever was
/// called and what, instead of letting it end the frame. Running out of memory is not gone on after: it raises
/// the fatal failure, which ends the run after this frame. Nothing leaves it, so destructors may use it.
template <class F>
void Guarded(std::string_view who, std::string_view what, F&& call) noexcept {
    try {
        call();
    } catch (const std::bad_alloc&) {
        FatalFailure::Raise(who, what);
    } catch (const std::exception& e) {
        LogGuardedFailure(who, what, e.what());
    } catch (...) {
        LogGuardedFailure(who, what, nullptr);
    }
}

/// Runs `call` and hands an exception it throws to `onFailure`; whether it went through. For calls into outside
/// code whose failure the caller reports in its own words. Running out of memory is left to the boundary above.
template <class Call, class OnFailure>
bool Attempt(Call&& call, OnFailure&& onFailure) {
    try {
        call();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        onFailure(e);
        return false;
    }
}

}  // namespace engine

#pragma once

#include <string_view>

namespace engine {

/// A failure no dispatch boundary may go on after (out of memory). The first one is kept, written to the log
/// and to standard error without allocating, and the running engine is asked to quit, so the run ends after
/// the frame with the reason instead of limping on without what failed.
class FatalFailure final {
public:
    /// Records that `what` of `who` ran out of memory; later failures keep the first reason.
    static void Raise(std::string_view who, std::string_view what) noexcept;
    static bool Raised() noexcept;
    /// The first failure, as "who: what ran out of memory"; empty while none was raised.
    static std::string_view Reason() noexcept;
    /// None raised, as at launch.
    static void Reset() noexcept;
};

}  // namespace engine

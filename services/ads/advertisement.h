#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

/// The ad pause point: ads at pauses of the game (wave start and end, shop, finish page, back to the menu) go
/// through `PlayAD`, which holds them back once the player has watched enough rewarded ads today.
class Advertisement final {
public:
    /// The no-ads flag.
    static inline bool NOAD = false;

    /// The no-ads flag off, as at launch.
    static void Reset() { NOAD = false; }

    /// A routine for the caller to start on one of its components: waits for the end of the frame, then runs
    /// `callback` unless `NOAD` is set.
    static engine::Routine PlayAD(std::function<void()> callback);

    /// The daily limit, at the main menu's start: on a new day (by `today`, the date as text) the count of
    /// rewarded videos watched goes back to 0; then `NOAD` follows the count against the limit.
    static void ApplyDailyLimit(const std::string& today);
};

#pragma once

#include <functional>

#include "engine/core/routine.h"

/// The ad pause point: ads at pauses of the game (wave start and end, shop, finish page) go through `PlayAD`,
/// which holds them back once the player has watched enough rewarded ads today.
class Advertisement final {
public:
    /// The no-ads flag.
    static inline bool NOAD = false;

    /// The no-ads flag off, as at launch.
    static void Reset() { NOAD = false; }

    /// A routine for the caller to start on one of its components: waits for the end of the frame, then runs
    /// `showAd` unless `NOAD` is set.
    static engine::Routine PlayAD(std::function<void()> showAd);
};

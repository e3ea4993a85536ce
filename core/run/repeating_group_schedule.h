#pragma once

#include "core/content/wave_group_data.h"

/// One repeating group of the running wave: when and how often it spawns again. Times are values of
/// `UIMatchInfor::GameTimeLeft`, which counts down.
struct RepeatingGroupSchedule {
    /// The schedule of `group` fired at its own second of a wave of `waveDuration` seconds: the first repeat comes
    /// one interval after that second.
    static RepeatingGroupSchedule For(const WaveGroupData& group, int waveDuration);

    bool IsDue(int timeLeft) const { return timeLeft <= nextTime; }
    /// After a repeat: one fewer left and the next one due a (shrunk) interval later; true when none is left.
    bool Advance();

    WaveGroupData group;
    int repeatsLeft = 0;
    int interval = 0;
    int reduction = 0;
    int minimumInterval = 0;
    int nextTime = 0;
};

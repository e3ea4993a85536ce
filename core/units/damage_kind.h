#pragma once

/// What a took-damage report shows beside the number.
enum class DamageKind : int {
    NORMAL = 0,
    /// A critical kill that paid materials; the floating text shows their icon.
    GOLD_ON_CRIT_KILL = 1,
};

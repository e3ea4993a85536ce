#pragma once

/// Which list a unit's hit sound is drawn from.
enum class HitSoundType : int { CRIT = 0, HURT = 1, BURN = 2, DODGE = 3, CUSTOM = 4 };

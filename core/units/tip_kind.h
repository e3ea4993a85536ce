#pragma once

/// What a floating text shows.
enum class TipKind : int { Health = 0, Damage = 1, LevelUp = 2, Dodge = 3, Harvest = 4, Promote = 5 };

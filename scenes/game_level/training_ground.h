#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector2.h"

class Unit;

/// Training dummies for tests and benchmarks: planted units that stand still to be shot, listed as live enemies
/// of the match's spawner (not pooled).
class TrainingGround final {
public:
    static constexpr int DUMMY_COUNT = 5;
    static constexpr int DUMMY_HEALTH = 30;
    /// Inside every ranged starting weapon's reach; melee starting weapons have to walk up.
    static constexpr float DUMMY_RING_RADIUS = 220.0f;

    /// `DUMMY_COUNT` dummies of `DUMMY_HEALTH` on a ring of `DUMMY_RING_RADIUS` around the origin.
    static std::vector<engine::Ref<Unit>> PlaceDummies();
    /// A planted dummy at `position` with `health`, listed as a live enemy of the match's spawner; null (logged
    /// by the template registry) without the template.
    static Unit* PlaceDummy(engine::Vector2 position, int health);
    /// Stops the wave's clock and takes away what the wave brought, so the arena holds only the players and what
    /// is placed afterwards.
    static void QuietArena();
};

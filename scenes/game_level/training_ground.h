#pragma once

#include "engine/core/component.h"
#include "engine/core/vector2.h"

class Unit;

/// Stands in for the run until waves exist: enters one wave the way the match controller will — the map sized,
/// the caches made, the run service's wave entered, the local player with a character's starting weapon (the
/// quickest-firing one when nothing was chosen), the match playing — and places a few training dummies that
/// stand still to be shot and drop loot.
class TrainingGround final : public engine::Component {
public:
    static constexpr int DUMMY_COUNT = 5;
    static constexpr int DUMMY_HEALTH = 30;
    /// Inside every ranged starting weapon's reach; melee starting weapons have to walk up.
    static constexpr float DUMMY_RING_RADIUS = 220.0f;

    void Start() override;

    /// A planted dummy at `position` with `health`, listed as a live enemy of the match's spawner; null (logged by
    /// the template registry) without the template.
    static Unit* PlaceDummy(engine::Vector2 position, int health);

private:
    engine::Routine EnterWave();
    void PlaceDummies();
    void EnterLocalPlayer();
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/turret_effect.h"
#include "combat/structures/structure.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/run/player_entry.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "scenes/game_level/structure_templates.h"
#include "tests/combat/structures/structure_ticker.h"
#include "tests/combat/weapons/weapon_fixture.h"

namespace test {

/// A unit that tells how many listen to its death.
class CountedUnit final : public Unit {
public:
    size_t DeathListeners() const { return UnitDead.Count(); }
};

/// Weapons' world (see `WeaponTest`) with the game's structure templates, the owner as the local player's
/// controller, one fixed step a frame, and structures placed the way the spawner places them.
class StructureTest : public WeaponTest {
protected:
    StructureTest() {
        engine::Time::setFixedDeltaTime(FRAME);
        StructureTemplates::Register(engine.Templates());
        manager->players.front()->Controller = *owner;
        ticker = &Create("Ticker").AddComponent<StructureTicker>();
    }

    /// Turret data: damage 5, no spread, a fast straight shot.
    static std::shared_ptr<TurretEffect> TurretData(int coolDown = 60, int minRange = 0, int maxRange = 300) {
        auto effect = std::make_shared<TurretEffect>();
        effect->Template = StructureTemplates::TURRET;
        effect->Stats = std::make_shared<RangedWeaponStats>();
        effect->Stats->damage = 5;
        effect->Stats->coolDown = coolDown;
        effect->Stats->minRange = minRange;
        effect->Stats->maxRange = maxRange;
        effect->Stats->critChance = 0.0f;
        effect->Stats->ProjectileSpeed = 600;
        return effect;
    }

    /// Taken from its template, `Init`, `SetData`, placed and ticked, as the spawner does it.
    template <class S = Structure>
    S& Place(const char* path, const StructureEffect& effect, engine::Vector2 at = {}) {
        return ticker->Place<S>(path, effect, at);
    }

    /// An enemy whose death listeners can be counted.
    CountedUnit& MakeCountedEnemy(engine::Vector2 position) {
        CountedUnit& unit = MakeUnit<CountedUnit>("Counted", position, 100);
        const int enemy = GameLayers::Layer(GameLayers::ENEMY);
        unit.GetSceneObject().SetLayer(enemy);
        unit.GetSceneObject().FindChild("HurtBox")->SetLayer(enemy);
        return unit;
    }

    StructureTicker* ticker = nullptr;
};

}  // namespace test

/*
 * Instantiates target dummies, gives them stats that keep them in place and enters them in the
 * match's spawner as enemies. PlaceDummies spreads a fixed number around the origin through
 * PlaceDummy, while QuietArena clears the room through the same spawner. QuietArena belongs before
 * the placing, since its clean-up runs on the spawner that lists the dummies.
 */
#include "scenes/game_level/training_ground.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "core/content/unit_stats.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/ui_match_infor.h"
#include "core/units/unit.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "scenes/game_level/combat_templates.h"

std::vector<engine::Ref<Unit>> TrainingGround::PlaceDummies() {
    std::vector<engine::Ref<Unit>> dummies;
    for (int i = 0; i < DUMMY_COUNT; ++i) {
        // The 0.3 radian offset turns the whole ring: dummy 0 stands at about (210, 65) and the
        // others follow every 1.26 radians.
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / DUMMY_COUNT + 0.3f;
        Unit* dummy = PlaceDummy(engine::Vector2{std::cos(angle), std::sin(angle)} * DUMMY_RING_RADIUS, DUMMY_HEALTH);
        if (dummy != nullptr) dummies.emplace_back(*dummy);
    }
    return dummies;
}

Unit* TrainingGround::PlaceDummy(engine::Vector2 position, int health) {
    engine::SceneObject* object = engine::Instantiate(CombatTemplates::TARGET_DUMMY);
    Unit* dummy = object ? object->GetComponent<Unit>() : nullptr;
    if (dummy == nullptr) return nullptr;
    object->GetTransform().SetPosition(position);
    dummy->Stats = std::make_shared<UnitStats>();
    dummy->Stats->Speed = 0;
    // Planted: hits do not push them out of reach.
    dummy->Stats->knockback_resistance = 1.0f;
    // Init runs with the stats already in place. Health is written after it, so the caller's
    // number is what remains.
    dummy->Init();
    dummy->MaxStats.health = dummy->CurrentStats.health = health;
    GameManager* match = GameManager::Instance();
    // Without a match or a spawner the dummy is still returned, but neither listed nor announced.
    if (EntitySpawnerManager* spawner = match ? match->EntitySpawnerManager.Get() : nullptr) {
        spawner->AddEnemy(*dummy);
        // A new object, announced as the spawner announces its own: the run service gives its death loot.
        spawner->OnEntitySpawn.Raise(*dummy, UnitKind::ENEMY);
    }
    return dummy;
}

void TrainingGround::QuietArena() {
    // A clock at zero never reaches zero again: the wave never ends.
    UIMatchInfor::GameTimeLeft = 0;
    GameManager* match = GameManager::Instance();
    if (EntitySpawnerManager* spawner = match ? match->EntitySpawnerManager.Get() : nullptr) spawner->CleanUpRoom();
}

/*
 * Prepares the run scene on top of EngineTest and gives tests ways to calm it. The constructor
 * sets up content, scene builder and owners; LoadRun then loads the scene and steps it.
 * DisarmPlayer and ToughenPlayer dereference the local player without a null check, so they need
 * LoadRun first.
 */
#include "tests/support/run_scene_fixture.h"

#include <gtest/gtest.h>

#include "combat/effects/structure_effect.h"
#include "combat/weapons/weapon_base.h"
#include "core/content/game_data.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/io/resources.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/game_level/training_ground.h"
#include "scenes/startup/process_owners.h"

namespace test {

RunSceneTest::RunSceneTest() {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    GameLevelScene::Register(engine);
    // The owners go into the kept scene so that loading the run scene does not remove them.
    ProcessOwners::Create(engine.Scenes().KeptScene().CreateObject("DontDestroy"));
}

void RunSceneTest::LoadRun(int frames) {
    engine.Scenes().LoadScene(GameLevelScene::NAME);
    Step(frames);
}

void RunSceneTest::QuietArena() {
    TrainingGround::QuietArena();
}

void RunSceneTest::DisarmPlayer() {
    FirstPlayerController& player = *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    for (const engine::Ref<WeaponBase>& weapon : player.CurrentWeapons()) {
        // A reference may outlive its weapon, so an empty one is skipped.
        if (WeaponBase* live = weapon.Get()) live->GetSceneObject().SetActive(false);
    }
}

void RunSceneTest::ToughenPlayer(int health) {
    PlayerRunData& local = *PlayerRunData::GetLocal();
    local.SetInt("hp_cap", health);
    local.SetInt("stat_max_hp", health);
    FirstPlayerController& player = *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    // Sets the controller's own numbers too, so the new health counts at once and not just from
    // the next reload.
    player.MaxStats.health = player.CurrentStats.health = health;
}

std::shared_ptr<StructureEffect> RunSceneTest::ShippedStructure(const char* id) {
    // The cast also gives null for an effect of another type. The expectation records the failure
    // without stopping, so the caller may still receive null.
    auto effect = std::dynamic_pointer_cast<StructureEffect>(GameData::Instance()->FindEffect(id));
    EXPECT_NE(effect, nullptr) << id;
    return effect;
}

}  // namespace test

/*
 * Special enemies are created from their templates in a loaded run and checked for the parts their
 * rules depend on, then two of them are watched in action. Spawn takes a monster name through the
 * content table to a template, a component and finally the entity spawner, and returns null if a
 * step of the lookup fails. The behaviour tests then step the engine and observe effects from
 * outside: the number of live projectiles for the lamprey, and the spawn requests for the egg.
 */
#include "scenes/game_level/special_enemy_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/enemies/attack_behavior.h"
#include "combat/enemies/buffer.h"
#include "combat/enemies/corrupted_tree.h"
#include "combat/enemies/healer_enemy.h"
#include "combat/enemies/lamprey_enemy.h"
#include "combat/enemies/shooting_attack_behavior.h"
#include "combat/enemies/slasher_egg.h"
#include "combat/enemies/spawner_enemy.h"
#include "combat/projectiles/pivot.h"
#include "combat/projectiles/projectiles_pool.h"
#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "core/framework/game_events.h"
#include "core/framework/on_trigger_event.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "tests/support/run_scene_fixture.h"

namespace {

/// Special enemies from their templates in the running arena, spawned as the spawner does.
class SpecialEnemyTemplatesTest : public test::RunSceneTest {
protected:
    SpecialEnemyTemplatesTest() { LoadRun(); }

    template <class M>
    M* Spawn(const char* monster) {
        // Null means an unknown monster name, a template that could not be instantiated, or a
        // template without a component of type M. Stats are assigned before Init, so that Init can
        // rely on them, and the enemy is handed to the spawner only once it is initialised.
        std::shared_ptr<MonsterSettings> settings = GameData::Instance()->FindMonster(monster);
        if (!settings) return nullptr;
        engine::SceneObject* object = engine::Instantiate(settings->Settings->TemplatePath);
        M* enemy = object ? object->GetComponent<M>() : nullptr;
        if (!enemy) return nullptr;
        object->GetTransform().SetPosition({250.0f, 100.0f});
        enemy->Stats = settings->Settings;
        enemy->Init();
        GameManager::Instance()->EntitySpawnerManager.Get()->AddEnemy(*enemy);
        return enemy;
    }
};

TEST_F(SpecialEnemyTemplatesTest, EachTemplateCarriesItsEnemyAndWhatItsRuleNeeds) {
    SpawnerEnemy* broodmother = Spawn<SpawnerEnemy>("Broodmother");
    ASSERT_NE(broodmother, nullptr);
    // The name of the brood is plain text in the template, so a misspelt one would show only when
    // looked up in the content table.
    EXPECT_NE(GameData::Instance()->FindMonster(broodmother->EnemyToSpawnName), nullptr);
    LampreyEnemy* lamprey = Spawn<LampreyEnemy>("Lamprey");
    ASSERT_NE(lamprey, nullptr);
    EXPECT_NE(lamprey->CharginShootProjectilesBehavior.Get(), nullptr);
    // The spray must be a second behaviour, distinct from the regular attack. The cast brings both
    // pointers to the common base type for the comparison.
    EXPECT_NE(static_cast<AttackBehavior*>(lamprey->CharginShootProjectilesBehavior.Get()),
              lamprey->GetAttackBehavior());
    HealerEnemy* mender = Spawn<HealerEnemy>("Mender");
    ASSERT_NE(mender, nullptr);
    ASSERT_NE(mender->OnTriggerEvent.Get(), nullptr);
    // The collider has to be a trigger, or it would not report what enters the healer's area as a
    // trigger event.
    EXPECT_TRUE(mender->OnTriggerEvent.Get()->Collider()->IsTrigger());
    Buffer* warcaller = Spawn<Buffer>("Warcaller");
    ASSERT_NE(warcaller, nullptr);
    EXPECT_NE(warcaller->OnTriggerEvent.Get(), nullptr);
    CorruptedTree* tree = Spawn<CorruptedTree>("BlightedTree");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->Pivot.Get(), nullptr);
    EXPECT_FALSE(tree->Pivot.Get()->Projectiles.empty());
    for (const char* monster : {"Egg", "Stalker", "Gnat", "Tentacle"})
        EXPECT_NE(Spawn<MonsterController>(monster), nullptr) << monster;
}

TEST_F(SpecialEnemyTemplatesTest, ALampreySpraysWhileItChargesAndOnlyThen) {
    LampreyEnemy* lamprey = Spawn<LampreyEnemy>("Lamprey");
    ASSERT_NE(lamprey, nullptr);
    ProjectilesPool* pool = ProjectilesPool::Instance();
    ASSERT_NE(pool, nullptr);
    // Its own charge is far off; its spray alone may fire.
    lamprey->GetTransform().SetPosition({2000.0f, 0.0f});
    // The baseline is taken after the move, and the same 20 steps are run with and without the
    // lock, so the only difference between the two halves is MoveLocked.
    const size_t before = pool->LiveCount();
    Step(20);
    EXPECT_EQ(pool->LiveCount(), before);
    // Setting the flag by hand puts the lamprey in its charging state without a real charge.
    lamprey->MoveLocked = true;
    Step(20);
    EXPECT_GT(pool->LiveCount(), before);
}

TEST_F(SpecialEnemyTemplatesTest, AnEggHatchesIntoASlasherAndDies) {
    std::vector<const UnitStats*> requested;
    // The listener is added before the egg exists, so no request can be missed. It keeps the
    // address of the stats for the identity check at the end.
    GameEvents::OnEnemySpawnRequested.Add(
        [&](const std::shared_ptr<UnitStats>& stats, engine::Vector2) { requested.push_back(stats.get()); });
    // Unshot, it can only die by hatching.
    DisarmPlayer();
    SlasherEgg* egg = Spawn<SlasherEgg>("Egg");
    ASSERT_NE(egg, nullptr);
    // Its hatching waits at most a few seconds.
    for (int frame = 0; frame < 60 * 12 && !egg->IsDead; ++frame)
        Step();
    // The wait is limited to 720 steps; if the egg has not hatched by then, this check fails
    // instead of the loop running on.
    EXPECT_TRUE(egg->IsDead);
    ASSERT_EQ(requested.size(), 1u);
    // Exactly one request, and for the very stats object that the content table holds for the
    // Slasher.
    EXPECT_EQ(requested[0], GameData::Instance()->FindMonster("Slasher")->Settings.get());
}

}  // namespace

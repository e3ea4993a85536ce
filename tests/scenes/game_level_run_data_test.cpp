/*
 * Checks two kinds of effect that act through the local player's run data: item explosions, and a
 * stat bonus linked to the number of living enemies. The fixture loads the run and looks up that
 * data; the tests then apply effects to it and place dummies as targets or as enemies to count.
 * Scripted random draws decide whether an explosion happens, and frames are stepped before health
 * is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/weapons/weapon_stats.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/io/resources.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/game_level/training_ground.h"
#include "tests/support/run_scene_fixture.h"
#include "tests/support/scripted_random.h"

namespace {

// Far from the player and the training dummies, out of the starting weapon's reach.
constexpr engine::Vector2 FAR_AWAY{-800.0f, 800.0f};
constexpr int DUMMY_HEALTH = 100;

/// The run scene as it starts on its own, after start-up's owners, with the local player's run data at hand.
class GameLevelRunDataTest : public test::RunSceneTest {
protected:
    // Runs anew for each test. The lookup has to follow LoadRun, and since a constructor cannot
    // use ASSERT, the tests check the pointer themselves.
    GameLevelRunDataTest() {
        LoadRun();
        local = PlayerRunData::GetLocal();
    }

    /// An item explosion of `damage` with `chance`, taken by the local player, that never crits.
    void TakeExplodingItem(float chance, int damage) {
        auto explosion = std::make_shared<ItemExplodingEffect>();
        explosion->Key = "explode_on_consumable";
        explosion->Chance = chance;
        explosion->WeaponStats = std::make_shared<WeaponStats>();
        explosion->WeaponStats->damage = damage;
        // A crit would change the damage and break the exact health checks.
        explosion->WeaponStats->critChance = 0.0f;
        explosion->ApplyEffect(*local);
    }

    /// Scripts the next float draws; everything after them draws 0.
    test::ScriptedRandom& Script(std::vector<float> fractions) {
        auto random = std::make_unique<test::ScriptedRandom>();
        random->fractions.assign(fractions.begin(), fractions.end());
        // Taken before the move, because the unique pointer is empty afterwards. The engine then
        // owns the object, so the reference lasts only as long as the engine keeps this random
        // source.
        test::ScriptedRandom& script = *random;
        engine.SetRandom(std::move(random));
        return script;
    }

    // Counts the spawner's listed enemies without the dead ones, which can still be in the list.
    static int LivingDummies() {
        int living = 0;
        for (Entity* entity : GameManager::Instance()->EntitySpawnerManager.Get()->GetllAllEnemies())
            living += entity->IsDead ? 0 : 1;
        return living;
    }

    PlayerRunData* local = nullptr;
};

TEST_F(GameLevelRunDataTest, AnItemExplosionRollsOnceWithTheSummedChanceAndHurtsAUnitWithTheSummedDamage) {
    ASSERT_NE(local, nullptr);
    Unit* dummy = TrainingGround::PlaceDummy(FAR_AWAY, DUMMY_HEALTH);
    ASSERT_NE(dummy, nullptr);
    // Two draws for three calls: the first call has no effect to roll for and must leave both, the
    // second takes 0.6 and the third takes 0.5.
    test::ScriptedRandom& script = Script({0.6f, 0.5f});
    local->TryItemExplosion("explode_on_consumable", FAR_AWAY);
    EXPECT_EQ(script.fractions.size(), 2u) << "an empty list draws no number";

    // Two effects under one key add up to a chance of 0.25 + 0.25 = 0.5 and a damage of 4 + 6 =
    // 10. Separate rolls would use up both draws in one call.
    TakeExplodingItem(0.25f, 4);
    TakeExplodingItem(0.25f, 6);
    local->TryItemExplosion("explode_on_consumable", FAR_AWAY);
    Step(5);
    EXPECT_EQ(dummy->CurrentStats.health, DUMMY_HEALTH) << "0.6 misses the summed chance of 0.5";
    // A draw equal to the chance counts as a hit, so health goes from 100 to 90. The hit landing
    // within five frames also shows that the earlier miss was given long enough.
    local->TryItemExplosion("explode_on_consumable", FAR_AWAY);
    Step(5);
    EXPECT_EQ(dummy->CurrentStats.health, DUMMY_HEALTH - 10) << "0.5 meets it: one explosion of 4 + 6";
}

TEST_F(GameLevelRunDataTest, ALivingEnemyLinkFollowsTheSpawnersLivingEnemies) {
    ASSERT_NE(local, nullptr);
    auto link = std::make_shared<GainStatForEveryStatEffect>();
    link->Key = "stat_armor";
    // Two armor for each living enemy: with 3 alive the bonus is 6.
    link->value = 2;
    link->StatScaled = "living_enemy";
    link->NumberStatScaled = 1;
    link->ApplyEffect(*local);
    TrainingGround::PlaceDummies();
    // The bonus is read only after a recompute, so that it reflects the dummies just placed.
    local->LinkedStats.RecomputeLinkedStats();
    const int living = LivingDummies();
    ASSERT_GT(living, 0);
    EXPECT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 2 * living);

    // Two dummies are added but one is marked dead, so the count may rise by one only: from 3
    // living the bonus goes from 6 to 8, not 10.
    TrainingGround::PlaceDummy(FAR_AWAY, DUMMY_HEALTH)->IsDead = true;
    TrainingGround::PlaceDummy(FAR_AWAY, DUMMY_HEALTH);
    local->LinkedStats.RecomputeLinkedStats();
    EXPECT_EQ(local->LinkedStats.GetLinkedBonus("stat_armor"), 2 * (living + 1))
        << "a dead enemy still listed for its death animation is not counted";
}

}  // namespace

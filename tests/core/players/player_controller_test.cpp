/*
 * Steps the local player frame by frame and checks what is charged or paid over time: health
 * outside the move area, temporary stats and materials tied to moving or standing, and damage
 * dealt when the player heals. Effects go into the run data under a key, a wave with known health
 * is started, and joystick input or a raised event then sets them off. Timed checks sit a few
 * frames before and after a full second, so they do not depend on the exact frame.
 */
#include "core/players/player_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "core/framework/game_events.h"
#include "core/run/entity_spawner_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "scenes/game_level/combat_templates.h"
#include "tests/core/players/player_fixture.h"
#include "tests/core/run/test_content.h"

namespace {

class PlayerControllerTest : public test::PlayerTest {
protected:
    int Health() const { return player->CurrentStats.health; }
    void Move(engine::Vector2 direction, int frames) {
        // The input stays set after the call, so frames stepped later go on with the same
        // movement.
        joystick->MoveInput = direction;
        Step(frames);
    }
};

TEST_F(PlayerControllerTest, OutsideTheMoveAreaEveryFullSecondCostsTheWaveNumberWhateverProtectsThePlayer) {
    // Wave index 4 is the fifth wave, so a full second costs 5.
    PlayerRunData::CurrentWave = 4;
    local->SetInt("stat_armor", 50);
    local->SetInt("stat_dodge", 60);
    StartWave(100);
    // Armour, dodge and invulnerability are all up now, and none of them may lower or stop the
    // cost.
    player->Vitality.Invulnerable = true;
    player->SetInMoveArea(false);
    Step(58);
    EXPECT_EQ(Health(), 100);
    Step(4);  // the full second falls on frame 60 or 61
    EXPECT_EQ(Health(), 95);
    // Brings the count to 116 frames, 1.93 s; the 8 frames after the check reach 2.07 s and with
    // it the second charge.
    Step(54);
    EXPECT_EQ(Health(), 95);
    Step(8);
    EXPECT_EQ(Health(), 90);
}

TEST_F(PlayerControllerTest, ReEnteringTheAreaWithinASecondCostsNothingAndANewExitCountsAfresh) {
    StartWave(100);
    player->SetInMoveArea(false);
    Step(50);
    player->SetInMoveArea(true);
    Step(30);
    EXPECT_EQ(Health(), 100);
    player->SetInMoveArea(false);
    // Together with the first 50 frames outside this would be 1.67 s and would have cost health,
    // had the count been kept. With the next 12 frames the new stay reaches 62 frames, just over a
    // second.
    Step(50);
    EXPECT_EQ(Health(), 100);
    Step(12);
    EXPECT_EQ(Health(), 99) << "wave index 0 costs 1";
}

TEST_F(PlayerControllerTest, MovingAndStandingGainsLastAsLongAsTheMovementOrTheStand) {
    AddEntry("temp_stats_while_moving", test::MakeEffect<StatEffect>("stat_armor", 5));
    AddEntry("temp_stats_while_not_moving", test::MakeEffect<StatEffect>("stat_dodge", 20));
    StartWave(100);
    Move(engine::Vector2::Zero(), 1);
    EXPECT_EQ(local->TempStats.GetStat("stat_dodge"), 20);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 0);
    // Both stats are checked after each change, so a gain left behind by the previous state would
    // fail.
    Move({1.0f, 0.0f}, 2);
    EXPECT_EQ(local->TempStats.GetStat("stat_dodge"), 0);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 5);
    Move(engine::Vector2::Zero(), 1);
    EXPECT_EQ(local->TempStats.GetStat("stat_dodge"), 20);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 0);

    GameManager::SetMatchState(MatchState::Shoping);
    Move({1.0f, 0.0f}, 1);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 0) << "only a playing match changes them";
}

TEST_F(PlayerControllerTest, MaterialsEntriesPayEveryFullSecondOfMovingAndAddNoStat) {
    AddEntry("temp_stats_while_moving", test::MakeEffect<StatEffect>("percent_materials", 10));
    local->Materials = 30;
    StartWave(100);
    // Opened before the first movement, so a message naming the key is caught from whichever frame
    // it comes.
    engine::LogCapture log;
    Move({1.0f, 0.0f}, 36);  // 0.6 s
    Move(engine::Vector2::Zero(), 30);
    Move({1.0f, 0.0f}, 25);  // 1.02 s of moving in all: the timer keeps its count while standing
    // 61 frames of moving pay once: 10 % of 30 is 3.
    EXPECT_EQ(local->Materials, 33);
    EXPECT_FALSE(log.Contains("percent_materials")) << "never offered to the temporary stats";
    Move({1.0f, 0.0f}, 58);
    EXPECT_EQ(local->Materials, 33);
    Move({1.0f, 0.0f}, 4);
    // The count runs on: 119 moving frames were still below two seconds, 123 are past them. 10 %
    // of 33 is paid as 3.
    EXPECT_EQ(local->Materials, 36);
}

TEST_F(PlayerControllerTest, AMaterialsEntryPaysOrCostsAtLeastOneCappedByItsMaximum) {
    struct Case {
        const char* name;
        int materials;
        int value;
        int cap;  // 0: no maximum
        int after;
        int tip;  // 0: no gain tip
    };
    // The amount is a percentage of the materials held, at least 1 and at most the cap: 5 % of 10
    // is 0.5 and costs 1, while 50 % of 100 is 50 and is cut to 3. With no materials a gain still
    // pays 1, but a cost leaves 0 instead of going negative.
    const std::vector<Case> cases{
        {"a gain with no materials", 0, 5, 0, 1, 1}, {"a cost with no materials", 0, -5, 0, 0, 0},
        {"a small cost", 10, -5, 0, 9, 0},           {"a share", 30, 10, 0, 33, 3},
        {"a capped share", 100, 50, 3, 103, 3},      {"a cost past the cap", 100, -50, 3, 97, 0},
    };
    int tip = 0;
    // An amount reported under another key becomes -1, so it fails even in the cases that expect
    // no tip.
    engine::EventToken token = GameEvents::OnGoldStatApplied.Add(
        [&](PlayerRunData&, const std::string& key, int amount) { tip = key == "stat_materials" ? amount : -1; });
    for (const Case& c : cases) {
        std::shared_ptr<Effect> effect;
        if (c.cap > 0) {
            auto capped = test::MakeEffect<StatWithMaxEffect>("percent_materials", c.value);
            capped->MaxValue = c.cap;
            effect = capped;
        } else {
            effect = test::MakeEffect<StatEffect>("percent_materials", c.value);
        }
        *local->GetContainer<EffectList>("temp_stats_while_not_moving") = {effect};
        // The assignment above replaced the whole list, so the entry of an earlier case cannot pay
        // again.
        local->Materials = c.materials;
        // A cost raises no tip, so without this reset it would show the one from the case before.
        tip = 0;
        // Called directly, so the entry applies at once without a second of standing.
        player->HandleGoldStat("temp_stats_while_not_moving");
        EXPECT_EQ(local->Materials, c.after) << c.name;
        EXPECT_EQ(tip, c.tip) << c.name;
    }
    // The handler holds a reference to the local `tip`, so it has to be gone before the test
    // returns.
    GameEvents::OnGoldStatApplied.Remove(token);
}

TEST_F(PlayerControllerTest, HealingRollsTheHealDamageAgainstARandomEnemy) {
    auto& spawner = Create("Spawner").AddComponent<EntitySpawnerManager>();
    engine::SceneObject* dummy = engine::Instantiate(CombatTemplates::TARGET_DUMMY);
    dummy->GetTransform().SetPosition({300.0f, 0.0f});
    Unit& enemy = *dummy->GetComponent<Unit>();
    enemy.CurrentStats.health = enemy.MaxStats.health = 100;
    // The one enemy in the list, so the random choice is settled.
    spawner.AddEnemy(enemy);
    player->EntitySpawnerRef = spawner;
    auto succeeding = test::MakeEffect<ChanceStatDamageEffect>("stat_max_hp", 10);
    succeeding->Chance = 100;
    auto failing = test::MakeEffect<ChanceStatDamageEffect>("stat_max_hp", 40);
    failing->Chance = 50;
    AddEntry("dmg_when_heal", succeeding);
    AddEntry("dmg_when_heal", failing);
    StartWave(100);
    // Half health tells the two possible bases apart: 10 % of the maximum of 100 is 10, while 10 %
    // of the current 50 would be 5.
    player->CurrentStats.health = 50;
    // One roll for each entry, in the order they were added: 0.2 is below 100 % and succeeds, 0.7
    // is not below 50 % and fails.
    random->fractions = {0.2f, 0.7f};
    GameEvents::RaisePlayerHeal(5);
    EXPECT_EQ(enemy.CurrentStats.health, 90) << "10 % of 100 health; the second roll failed";

    // A roll has to be below the chance, so 1.0 fails even a chance of 100.
    random->fractions = {1.0f, 1.0f};
    GameEvents::RaisePlayerHeal(5);
    EXPECT_EQ(enemy.CurrentStats.health, 90) << "every roll failing deals nothing";
}

}  // namespace

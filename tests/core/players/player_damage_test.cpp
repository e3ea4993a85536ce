/*
 * Checks what a hit does to the local player: the invulnerability window, dodging and its answers,
 * armour, healing hit boxes, rebirth and the health displays. TakeDamage returns three numbers, of
 * which the second is the health removed and the third is 1 for a dodge. MakeAttacker creates the
 * hit box that DodgedHit passes on, so it has to run first. Scripted rolls are used up in order,
 * so a test lists them in the order the entries ask for them. Window tests step to shortly before
 * and shortly after the expected end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/hit/hit_box.h"
#include "combat/hit/hurt_box.h"
#include "core/framework/game_events.h"
#include "core/units/unit.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "scenes/game_level/combat_templates.h"
#include "tests/core/players/player_fixture.h"
#include "tests/core/run/test_content.h"

namespace {

class PlayerDamageTest : public test::PlayerTest {
protected:
    /// A unit to attack the player with: its hit box comes from it.
    Unit& MakeAttacker(int health = 100) {
        engine::SceneObject* object = engine::Instantiate(CombatTemplates::TARGET_DUMMY);
        object->GetTransform().SetPosition({300.0f, 0.0f});
        Unit& unit = *object->GetComponent<Unit>();
        unit.MaxStats.health = health;
        unit.CurrentStats.health = health;
        hitBox = &object->CreateChild("Claw").AddComponent<HitBox>();
        // Names the unit behind the hit box, the one that damage sent back by a dodge has to
        // reach.
        hitBox->From = unit;
        return unit;
    }

    static std::shared_ptr<ChanceStatDamageEffect> Chance(std::string key, int value, int chance) {
        auto effect = test::MakeEffect<ChanceStatDamageEffect>(std::move(key), value);
        effect->Chance = chance;
        return effect;
    }

    /// A dodgeable hit from the attacker's hit box that the first roll dodges; the rolls a test scripts come after.
    DamageResult DodgedHit(int damage) {
        local->SetInt("stat_dodge", 50);
        // The dodge stat is written after the wave has started, so a refresh is needed before the
        // hit can see it.
        player->UpdatePlayerStats();
        // Goes in front of the rolls already scripted, because the dodge check draws first; 0.0 is
        // below 50 % and dodges.
        random->fractions.push_front(0.0f);
        return player->TakeDamage(damage, hitBox, true, false, {}, 1.0f, false);
    }

    // Null until MakeAttacker runs; after that it points at the box of the latest attacker.
    HitBox* hitBox = nullptr;
};

TEST_F(PlayerDamageTest, InvulnerabilityGrowsWithTheHealthLostAndShrinksInTheEndlessWaves) {
    StartWave(100);
    // A loss of 0 still gives the shortest window of 0.2 s. The endless factor divides the
    // finished result, so 0.4 / 2.1 is about 0.19 s and falls below that minimum.
    struct Case {
        int removed;
        int wave;
        float seconds;
    };
    // Wave index 33 is wave 34, whose endless factor is 2.1.
    const std::vector<Case> cases{
        {10, 0, 0.268f}, {1, 0, 0.2f}, {50, 0, 0.4f}, {0, 0, 0.2f}, {50, 33, 0.4f / 2.1f}, {1, 33, 0.2f / 2.1f},
    };
    for (const Case& c : cases) {
        PlayerRunData::CurrentWave = c.wave;
        EXPECT_NEAR(player->Vitality.GetInvulnerabilityTime(c.removed), c.seconds, 1e-4f)
            << c.removed << " of 100 in wave index " << c.wave;
    }
}

TEST_F(PlayerDamageTest, AHitOpensAWindowInWhichOnlyUnavoidableDamageLands) {
    StartWave(100);
    EXPECT_EQ(Hit(10), (DamageResult{10, 10, 0}));
    EXPECT_TRUE(player->Vitality.Invulnerable);
    EXPECT_FALSE(HurtBoxOn());
    EXPECT_EQ(Hit(10), (DamageResult{0, 0, 0}));
    // The last argument carries the 3 points through the open window. They do not prolong it: it
    // still ends 0.268 s after the first hit.
    EXPECT_EQ(player->TakeDamage(3, nullptr, false, false, {}, 1.0f, true), (DamageResult{3, 3, 0}))
        << "damage that ignores invulnerability";
    Step(16);  // 0.267 s of the 0.268 s window
    EXPECT_TRUE(player->Vitality.Invulnerable);
    Step();
    EXPECT_FALSE(player->Vitality.Invulnerable);
    EXPECT_TRUE(HurtBoxOn());
    // 100 - 10 - 3: the hit rejected inside the window took nothing.
    EXPECT_EQ(player->CurrentStats.health, 87);
}

TEST_F(PlayerDamageTest, ADodgedHitStillSwitchesTheHurtBoxOffForTheShortestWindow) {
    StartWave(100);
    MakeAttacker();
    EXPECT_EQ(DodgedHit(20), (DamageResult{0, 0, 1}));
    EXPECT_EQ(player->CurrentStats.health, 100);
    EXPECT_FALSE(HurtBoxOn());
    Step(11);  // 0.183 s
    EXPECT_FALSE(HurtBoxOn());
    // The checks fall on frames 11 and 13, because frame 12 lies exactly on the 0.2 s limit, where
    // rounding would decide.
    Step(2);  // 0.217 s
    EXPECT_TRUE(HurtBoxOn());
}

TEST_F(PlayerDamageTest, AHitThatCannotBeDodgedOpensNoWindow) {
    StartWave(100);
    EXPECT_EQ(Hit(5, false), (DamageResult{5, 5, 0}));
    EXPECT_FALSE(player->Vitality.Invulnerable);
    EXPECT_TRUE(HurtBoxOn());
}

TEST_F(PlayerDamageTest, OutsideAPlayingMatchNothingLands) {
    StartWave(100);
    GameManager::SetMatchState(MatchState::Shoping);
    EXPECT_EQ(Hit(10), (DamageResult{0, 0, 0}));
    EXPECT_EQ(player->CurrentStats.health, 100);
    EXPECT_TRUE(HurtBoxOn());
}

TEST_F(PlayerDamageTest, AHealingHitBoxHealsInsteadOfHurting) {
    StartWave(100);
    MakeAttacker();
    player->CurrentStats.health = 50;
    hitBox->is_healing = true;
    // The 7 points are healed instead of removed, and the result stays all zeros, so a caller
    // cannot read a heal from it.
    EXPECT_EQ(player->TakeDamage(7, hitBox, true, true, {}, 1.0f, false), (DamageResult{0, 0, 0}));
    EXPECT_EQ(player->CurrentStats.health, 57);
    EXPECT_TRUE(HurtBoxOn()) << "a heal opens no window";
}

TEST_F(PlayerDamageTest, ADodgeHitsBackTheAttackerWithEverySucceedingRoll) {
    StartWave(100);
    Unit& attacker = MakeAttacker(200);
    // 50 % of the 100 maximum health, then 10 % of it; the last roll fails.
    AddEntry("dmg_on_dodge", Chance("stat_max_hp", 50, 100));
    AddEntry("dmg_on_dodge", Chance("stat_max_hp", 10, 100));
    AddEntry("dmg_on_dodge", Chance("stat_max_hp", 30, 40));
    // After the dodge roll comes one roll for each entry: 0.0 passes twice and 0.5 fails against
    // 40 %. That sends back 50 + 10, so 200 becomes 140.
    random->fractions = {0.0f, 0.0f, 0.5f};
    EXPECT_EQ(DodgedHit(20)[2], 1);
    EXPECT_EQ(attacker.CurrentStats.health, 140);
}

TEST_F(PlayerDamageTest, ADodgeWhoseRollsAllFailSendsNothingBack) {
    StartWave(100);
    Unit& attacker = MakeAttacker(200);
    AddEntry("dmg_on_dodge", Chance("stat_max_hp", 50, 10));
    random->fractions = {0.5f};
    EXPECT_EQ(DodgedHit(20)[2], 1);
    EXPECT_EQ(attacker.CurrentStats.health, 200) << "not even the 1 that armour would make of nothing";
}

TEST_F(PlayerDamageTest, ADodgeHealsWithEverySucceedingRoll) {
    StartWave(100);
    MakeAttacker();
    player->CurrentStats.health = 50;
    // The values are plain health points here and not percentages: 4 and 2 are healed, while the
    // 30 fails with 0.5 against 20 %. So 50 becomes 56.
    AddEntry("heal_on_dodge", Chance("", 4, 100));
    AddEntry("heal_on_dodge", Chance("", 30, 20));
    AddEntry("heal_on_dodge", Chance("", 2, 50));
    random->fractions = {0.0f, 0.5f, 0.3f};
    EXPECT_EQ(DodgedHit(20)[2], 1);
    EXPECT_EQ(player->CurrentStats.health, 56);
}

TEST_F(PlayerDamageTest, OnlyAHitThatRemovesHealthAddsTheOnHitStats) {
    StartWave(100);
    MakeAttacker();
    AddEntry("temp_stats_on_hit", test::MakeEffect<StatEffect>("stat_armor", 2));
    DodgedHit(20);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 0);
    // Waits out the 0.2 s window that the dodge opened, which would reject the next hit.
    Advance(0.5f);
    Hit(5);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 2);
}

TEST_F(PlayerDamageTest, ArmourIsAFactorOnTheDamageAndNeverBringsItBelowOne) {
    StartWave(100);
    struct Case {
        int armor;
        int damage;
        int dealt;
    };
    // Armour 15 halves the damage and -15 adds half to it. Armour 150 would leave less than 1 of
    // the 3 points, so the result is raised to 1.
    const std::vector<Case> cases{{15, 10, 5}, {0, 7, 7}, {-15, 10, 15}, {150, 3, 1}};
    for (const Case& c : cases) {
        player->CurrentStats.armor = c.armor;
        EXPECT_EQ(player->ApplyArmor(c.damage, true, false), c.dealt) << "armour " << c.armor;
        EXPECT_EQ(player->ApplyArmor(c.damage, false, false), c.damage) << "armour " << c.armor << " not applying";
    }
}

TEST_F(PlayerDamageTest, ARebirthWindowIsNotCutShortByTheWindowOfTheHitBefore) {
    StartWave(100);
    Hit(10);  // a 0.268 s window
    Step(5);
    player->Rebirth();
    EXPECT_EQ(player->CurrentStats.health, 100);
    EXPECT_EQ(player->GetTransform().Position(), engine::Vector2::Zero());
    // 25 frames after the hit are 0.42 s. A timer still running from the hit's 0.268 s window
    // would have cleared the flag by now.
    Step(20);  // past where the hit's window would have ended
    EXPECT_TRUE(player->Vitality.Invulnerable);
    // Together with the 20 frames this is 2.93 s after the rebirth, still inside its window; 0.1 s
    // later, at 3.03 s, the window is over.
    Advance(2.6f);
    EXPECT_TRUE(player->Vitality.Invulnerable);
    Advance(0.1f);
    EXPECT_FALSE(player->Vitality.Invulnerable);
    EXPECT_TRUE(HurtBoxOn());
}

TEST_F(PlayerDamageTest, ARebirthLeavesOneRegenerationRunning) {
    local->SetInt("stat_hp_regeneration", 1);  // a tick every 5 s
    StartWave(100);
    player->CurrentStats.health = 50;
    // The health was written directly, so the refresh is called by hand to have a regeneration
    // running before the rebirth.
    player->Vitality.RefreshRegeneration();
    Advance(1.0f);
    player->Rebirth();
    // Puts the next hit 4.2 s after that start, one second before a regeneration left over from it
    // would tick.
    Advance(3.2f);
    player->TakeDamage(10, nullptr, false, false, {}, 1.0f, false);
    Advance(1.0f);  // 5.2 s after the regeneration from before the death started
    EXPECT_EQ(player->CurrentStats.health, 90) << "the regeneration from before the death ticked";
    Advance(4.1f);  // 5.1 s after the hit started it again
    // The count began again at the hit, so 90 gains its first point about five seconds later. A
    // second regeneration left running would have pushed the health past 91.
    EXPECT_EQ(player->CurrentStats.health, 91);
}

TEST_F(PlayerDamageTest, AHitThatRemovesHealthShowsOnTheHudAndTheLifeBar) {
    StartWave(100);
    // 75 of 100 health are left, and the slider, the vignette and the life bar all have to show
    // that share as 0.75.
    Hit(25);
    EXPECT_FLOAT_EQ(healthSlider->FillAmount(), 0.75f);
    EXPECT_EQ(healthValue->GetText(), "75/100");
    EXPECT_FLOAT_EQ(vignetteImage->GetMaterialFloat(engine::ui::Image::MULTIPLIER), 0.75f);
    EXPECT_FLOAT_EQ(LifeBar()->ProgressImage->FillAmount(), 0.75f);
}

TEST_F(PlayerDamageTest, AKillingHitOpensNoWindowThatWouldSwitchTheFallenPlayersHurtBoxBackOn) {
    StartWave(10);
    // With a rebirth left the fallen player waits for an answer to the offer, and the hurt box has
    // to stay off for that time.
    PlayerRunData::RebirthsLeft = 1;
    Hit(10);
    ASSERT_TRUE(player->IsDead);
    Step(30);  // longer than any window after a hit
    EXPECT_FALSE(HurtBoxOn()) << "the rebirth offer is still open";
    player->Rebirth();
    // Unlike the window after a hit, the one after a rebirth leaves the hurt box on although the
    // player is invulnerable.
    EXPECT_TRUE(HurtBoxOn());
}

}  // namespace

/*
 * Builds weapons from the game's templates under an owner and drives them by hand: steps let the
 * trigger notice units, a fixed update picks the target, and a shot starts the stroke or the
 * volley. Checked are cooldown draws, targeting, kill counting, the timing of strokes, the
 * projectile cap and muzzle particles. Owner, run data and pool are shared within a test, so
 * looping cases clear the held weapons or retire their shots where leftovers would count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/effects/gain_stat_every_killed_enemies_effect.h"
#include "combat/hit/hit_box.h"
#include "core/content/game_data.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "tests/combat/weapons/weapon_fixture.h"

namespace {

using test::WeaponTest;

TEST_F(WeaponTest, CooldownsAreDrawnAroundTheCardsWithJitterGrowingWithTheWeaponsHeld) {
    struct Case {
        int coolDown;
        int weapons;
        float lowest;
        float highest;
    };
    // j = min(n × cooldown × 0.2, n × 5); the lower end never drops below 1.
    for (const Case c : {Case{60, 1, 55.0f, 65.0f}, Case{60, 6, 30.0f, 90.0f}, Case{2, 3, 1.0f, 3.2f}}) {
        SCOPED_TRACE(testing::Message() << c.coolDown << " ticks, " << c.weapons << " weapons");
        // The size of this list is the n of the formula, and making a weapon adds to it, so
        // leftovers from the last case would widen the jitter.
        owner->CurrentWeapons().clear();
        std::vector<MeleeWeapon*> held;
        for (int i = 0; i < c.weapons; ++i) {
            auto stats = MeleeStats();
            stats->coolDown = c.coolDown;
            // Only the first weapon shoots; the others are there to raise n. With 60 ticks, six
            // weapons give min(72, 30) = 30, so 30 to 90. With 2 ticks, three give 1.2, so 0.8 is
            // raised to 1 and the top is 3.2.
            held.push_back(&MakeWeapon<MeleeWeapon>(Card(AttackType::THRUST, stats)));
        }
        MeleeWeapon& weapon = *held.front();
        Script({0.5f, 0.0f});  // the spread (none at accuracy 1), then the cooldown
        weapon.Shoot();
        EXPECT_NEAR(weapon.CurrentCooldown, c.lowest, 1e-4f);
        // Scripted anew because each shot draws the spread first and the cooldown second.
        Script({0.5f, 1.0f});
        weapon.Shoot();
        EXPECT_NEAR(weapon.CurrentCooldown, c.highest, 1e-4f);
    }
}

TEST_F(WeaponTest, EveryXthShotWaitsLongerAndShowsTheCooldownSprite) {
    auto stats = MeleeStats();
    stats->coolDown = 60;
    stats->AdditionalCooldownEveryXShots = 3;
    stats->AdditionalCooldownMultiplier = 4.0f;
    stats->CustomOnCooldownSprite = "Sprites/Weapons/Pistol_Cooldown";
    MeleeWeapon& weapon = MakeWeapon<MeleeWeapon>(Card(AttackType::THRUST, stats));
    const auto cooldownSprite = engine::SpriteLibrary::Load(stats->CustomOnCooldownSprite);
    engine::SpriteRenderer& sprite = *weapon.weaponSprite.Get();
    const auto normal = sprite.GetSprite();
    // With one weapon held the jitter is 5, so an ordinary shot waits at most 65.
    for (int shot = 1; shot <= 2; ++shot) {
        weapon.Shoot();
        EXPECT_LE(weapon.CurrentCooldown, 65.0f) << shot;
        EXPECT_EQ(sprite.GetSprite(), normal) << shot;
    }
    weapon.Shoot();
    // Exactly 60 × 4: the long wait carries no jitter.
    EXPECT_FLOAT_EQ(weapon.CurrentCooldown, 240.0f);
    EXPECT_EQ(sprite.GetSprite(), cooldownSprite);
    // Ends the stroke by hand and moves the wait close to its end, so that a single update can
    // bring the sprite back.
    weapon.SetShooting(false);
    weapon.CurrentCooldown = 10.0f;
    weapon.OnFixedUpdate();
    EXPECT_EQ(sprite.GetSprite(), normal) << "the normal sprite returns near the end of the wait";
}

TEST_F(WeaponTest, ShootsOnlyAtATargetWithinItsReach) {
    struct Case {
        const char* name;
        float distance;
        int minRange;
        bool moving;
        int canAttackWhileMoving;
        bool shoots;
    };
    // Range 100: a ranged weapon reaches 150 and turns toward anything in its 300 trigger.
    const Case cases[] = {
        {"at the far end", 150.0f, 0, false, 0, true},       {"just beyond", 150.5f, 0, false, 0, false},
        {"inside the minimum", 20.0f, 30, false, 0, false},  {"while moving", 100.0f, 0, true, 0, false},
        {"while moving, allowed", 100.0f, 0, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner->CurrentWeapons().clear();
        auto stats = RangedStats(60, 100);
        stats->minRange = c.minRange;
        RangeWeapon& weapon = MakeWeapon<RangeWeapon>(Card(AttackType::SHOOT, stats));
        Unit& enemy = MakeEnemy(c.name, {c.distance, 0.0f});
        // The trigger has to report the unit first; the fixed update below then picks it as the
        // target and measures the distance.
        Step(2);
        weapon.OnFixedUpdate();
        // Holds in the refusing cases too, so the answer below depends on reach, minimum range and
        // movement, not on a missing target.
        ASSERT_EQ(weapon.Target(), &enemy);
        EXPECT_NEAR(weapon.TargetDistance(), c.distance, 1e-3f);
        owner->CurrentMoveState = c.moving ? MoveState::Move : MoveState::Idle;
        local->SetInt("can_attack_while_moving", c.canAttackWhileMoving);
        // Rules out the cooldown as the reason for not shooting.
        weapon.CurrentCooldown = 0.0f;
        EXPECT_EQ(weapon.ShouldShoot(), c.shoots);
        // Destroyed at once, so the next case's weapon does not find this enemy as a rival target.
        engine::DestroyImmediate(enemy.GetSceneObject());
        engine::DestroyImmediate(weapon.GetSceneObject());
        Step();
    }
}

TEST_F(WeaponTest, TheNearestUnitIsTheTargetAndTiesKeepTheFirstToEnter) {
    RangeWeapon& weapon = MakeWeapon<RangeWeapon>(Card(AttackType::SHOOT, RangedStats(600, 100)));
    Unit& first = MakeEnemy("First", {100.0f, 0.0f});
    Step(2);
    // At the same distance on the opposite side, but entering two steps later.
    Unit& tied = MakeEnemy("Tied", {-100.0f, 0.0f});
    Step(2);
    weapon.OnFixedUpdate();
    EXPECT_EQ(weapon.Target(), &first);
    EXPECT_NEAR(weapon.GetTransform().LocalRotation(), 0.0f, 1e-3f) << "turned toward it";

    // 60 away against 100, straight up, which makes the expected rotation 90 degrees.
    Unit& nearer = MakeEnemy("Nearer", {0.0f, 60.0f});
    Step(2);
    weapon.OnFixedUpdate();
    EXPECT_EQ(weapon.Target(), &nearer);
    EXPECT_NEAR(weapon.GetTransform().LocalRotation(), 90.0f, 1e-3f);

    nearer.Die(nullptr, {}, false);
    // Checked before the next update, so the target is let go by the death itself.
    EXPECT_NE(weapon.Target(), &nearer) << "a dead target is dropped";
    weapon.OnFixedUpdate();
    EXPECT_EQ(weapon.Target(), &first) << "the dead one is no longer tracked";
    (void)tied;
}

TEST_F(WeaponTest, KillsCountForTheWeaponAndEveryFifthGainsItsStat) {
    auto card = Card(AttackType::THRUST, MeleeStats());
    auto gain = std::make_shared<GainStatEveryKilledEnemiesEffect>();
    // The value is the number of kills per gain and the stat number is the amount gained each
    // time.
    gain->value = 5;
    gain->Stat = "stat_armor";
    gain->StatNumber = 2;
    card->Effects.push_back(gain);
    MeleeWeapon& weapon = MakeWeapon<MeleeWeapon>(card);
    Unit& enemy = MakeEnemy("Enemy", {500.0f, 0.0f});
    const int armor = local->GetInt("stat_armor");
    for (int kill = 1; kill <= 10; ++kill) {
        // The kill is reported directly through the hit box. The enemy stays alive 500 units away,
        // so the same one can serve for all ten.
        weapon.Hitbox.Get()->KilledSomething(enemy);
        // Whole-number division gives the steps: 0 up to the fourth kill, 2 from the fifth, 4 at
        // the tenth.
        EXPECT_EQ(local->GetInt("stat_armor"), armor + 2 * (kill / 5)) << kill;
    }
    EXPECT_EQ(weapon.NumberEnmiesKilledThisWave, 10);
}

TEST_F(WeaponTest, ProjectilesOfAWeaponWithEffectsReportTheirKillsToIt) {
    Unit& enemy = MakeEnemy("Enemy", {500.0f, 0.0f});
    for (bool withEffects : {true, false}) {
        SCOPED_TRACE(withEffects ? "with effects" : "without effects");
        auto card = Card(AttackType::SHOOT, RangedStats());
        if (withEffects) card->Effects.push_back(std::make_shared<GainStatEveryKilledEnemiesEffect>());
        RangeWeapon& weapon = MakeWeapon<RangeWeapon>(card);
        // The projectile comes from the fixture, not from the weapon's own shot. The call below is
        // what connects it to the weapon.
        PlayerProjectile& shot = Fire(Stats());
        weapon.OnProjectileShot(&shot);
        shot.GetHitBox()->KilledSomething(enemy);
        // Without effects on the card the weapon does not count the projectile's kill.
        EXPECT_EQ(weapon.NumberEnmiesKilledThisWave, withEffects ? 1 : 0);
        // Retires the shot before the next pass fires its own.
        shot.SetTobeDisabled();
    }
}

TEST_F(WeaponTest, AThrustStrikesWithItsHitBoxAndEndsAfterItsWholeStroke) {
    // Range 150, recoil 0.1 s, no attack speed: 0.1 s wind-up, 0.261 s strike, 0.2 s return.
    auto stats = MeleeStats(150);
    stats->damage = 7;
    MeleeWeapon& weapon = MakeWeapon<MeleeWeapon>(Card(AttackType::THRUST, stats));
    Unit& enemy = MakeEnemy("Enemy", {120.0f, 0.0f});
    std::vector<test::TookDamageReport> reports;
    // Recording starts before the stroke, so a second touch would show up as a second report.
    test::RecordTookDamage(enemy, reports);
    Step(2);
    weapon.OnFixedUpdate();
    ASSERT_EQ(weapon.Target(), &enemy);
    weapon.CurrentCooldown = 0.0f;
    weapon.Shoot();
    EXPECT_TRUE(weapon.IsShooting());
    // At 0.5 s the strike, over at 0.361 s, is past and the return, which lasts until 0.561 s, is
    // still running.
    Step(30);  // 0.5 s
    EXPECT_TRUE(weapon.IsShooting());
    EXPECT_FALSE(weapon.HitBoxCollider.Get()->IsEnabled()) << "off again for the return";
    // 36 steps in total make 0.6 s, just past the end at 0.561 s.
    Step(6);  // 0.6 s
    EXPECT_FALSE(weapon.IsShooting());
    ASSERT_EQ(reports.size(), 1u) << "one stroke touches a unit once";
    EXPECT_EQ(reports.front().damage, 7);
    EXPECT_NEAR(weapon.weaponSprite.Get()->GetTransform().LocalPosition().x, 0.0f, 1e-3f) << "back where it began";
}

TEST_F(WeaponTest, AnAlternatingSweepReachesOnlyItsRangeThenThrustsFarther) {
    auto stats = MeleeStats(200);
    stats->AlternateAttackType = true;
    MeleeWeapon& weapon = MakeWeapon<MeleeWeapon>(Card(AttackType::SWEEP, stats));
    EXPECT_EQ(weapon.GetMaxRange(), 200);
    weapon.Shoot();
    // The type switches as soon as the shot begins, while the sweep is still playing. The reach
    // follows it, 200 for the sweep and 50 more for the thrust.
    EXPECT_EQ(weapon.NextAttackType, AttackType::THRUST);
    EXPECT_EQ(weapon.GetMaxRange(), 250);
    Step(60);
    EXPECT_FALSE(weapon.IsShooting()) << "the sweep played to its end";
}

TEST_F(WeaponTest, ARangedShotFiresEachProjectileAndRecoilsForTwiceItsRecoilTime) {
    auto stats = RangedStats();
    stats->NbProjectiles = 3;
    stats->ProjectileSpread = 0.2f;
    stats->RecoilDuration = 0.1f;
    RangeWeapon& weapon = MakeWeapon<RangeWeapon>(Card(AttackType::SHOOT, stats));
    weapon.Shoot();
    // All three leave within the call, before any step.
    EXPECT_EQ(pool->LiveCount(), 3u);
    EXPECT_TRUE(weapon.IsShooting());
    // Twice 0.1 s is 12 steps, so 14 leave a margin of two.
    Step(14);
    EXPECT_FALSE(weapon.IsShooting());
}

TEST_F(WeaponTest, AShotAskingForMoreThanThePoolHoldsFiresUpToItsCap) {
    // Far below the number asked for, so the shot has to stop at the cap and not at its own count.
    pool->LiveProjectileCap = 4;
    auto stats = RangedStats();
    stats->NbProjectiles = 100000;
    RangeWeapon& weapon = MakeWeapon<RangeWeapon>(Card(AttackType::SHOOT, stats));
    // Opened after the set-up, so the count covers warnings from the shot alone.
    engine::LogCapture log;
    weapon.Shoot();
    EXPECT_EQ(pool->LiveCount(), 4u);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1) << "the cap is told once, not per refused projectile";
    EXPECT_TRUE(weapon.IsShooting()) << "the shot itself goes on";
}

TEST_F(WeaponTest, ListedWeaponsPlayTheirMuzzleParticles) {
    struct Case {
        const char* itemName;
        bool wisps;
        bool flames;
    };
    for (const Case c : {Case{"Txt_Weapon_Name_Wand", false, true}, Case{"Txt_Weapon_Name_GhostScepter", true, false},
                         Case{"Txt_Weapon_Name_Pistol", false, false}}) {
        SCOPED_TRACE(c.itemName);
        auto card = Card(AttackType::SHOOT, RangedStats());
        card->ItemName = c.itemName;
        RangeWeapon& weapon = MakeWeapon<RangeWeapon>(card);
        // Both particle systems are present even on the pistol. The item's name decides which one
        // plays: index 0 for the wisps, 1 for the flames.
        ASSERT_EQ(weapon.WeaponMuzzleParticles.size(), 2u);
        EXPECT_EQ(weapon.WeaponMuzzleParticles[0].Get()->IsPlaying(), c.wisps);
        EXPECT_EQ(weapon.WeaponMuzzleParticles[1].Get()->IsPlaying(), c.flames);
    }
}

TEST_F(WeaponTest, TheHigherTiersOfAShippedMuzzleWeaponPlayItsMuzzleParticles) {
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    // The data is held between calls, so it is dropped after the root changes and the next access
    // reads from the new root.
    GameData::Reset();
    const GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    struct Case {
        const char* itemName;
        size_t particles;
    };
    for (const Case c :
         {Case{"Txt_Weapon_Name_Torch", 1}, Case{"Txt_Weapon_Name_Wand", 1}, Case{"Txt_Weapon_Name_GhostScepter", 0}}) {
        SCOPED_TRACE(c.itemName);
        auto first = std::ranges::find_if(data->AllWeapon, [&](const std::shared_ptr<WeaponCard>& card) {
            return card->ItemName == c.itemName && card->WeaponLevel == 1;
        });
        ASSERT_NE(first, data->AllWeapon.end());
        // Follows the upgrade link twice, from level 1 to level 3. The links are weak pointers, so
        // each has to be locked on the way.
        std::shared_ptr<WeaponCard> third = (*first)->HigherLevelCard.lock()->HigherLevelCard.lock();
        ASSERT_NE(third, nullptr);
        ASSERT_EQ(third->WeaponLevel, 3);
        WeaponBase& weapon = MakeWeapon(third);
        EXPECT_TRUE(weapon.WeaponMuzzleParticles.at(c.particles).Get()->IsPlaying());
        // There are two systems, so 1 minus the index names the other one.
        EXPECT_FALSE(weapon.WeaponMuzzleParticles.at(1 - c.particles).Get()->IsPlaying());
    }
    // Drops the loaded data before the old root returns, so later tests in this process do not see
    // it.
    GameData::Reset();
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace

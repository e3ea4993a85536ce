/*
 * Puts a single chaser enemy through spawn, boost, hurt, knockback, touch and death. The tests
 * call the controller's own entry points and read the outcome back from its contact hit box, body
 * sprite, animator and current stats. Values set on `local` steer the damage and slowing rules,
 * while `target` gives the enemy something to walk toward. Init starts a new life on the same
 * object, so several tests call it again to separate what a respawn restores from what it leaves
 * alone.
 */
#include "combat/enemies/monster_controller.h"

#include <gtest/gtest.h>

#include "combat/hit/hit_box.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "engine/render/colors.h"
#include "engine/render/sprite_renderer.h"
#include "tests/combat/enemies/enemy_fixture.h"

namespace {

class MonsterControllerTest : public test::EnemyTest {
protected:
    // The target is placed before the enemy exists, far off along +x, so the enemy starts with a
    // walk direction and nowhere near a touch.
    MonsterControllerTest() {
        target->SetPosition({1000, 0});
        enemy = &Instantiate(EnemyTemplates::CHASER);
        Step();  // its first frame
    }

    // Dereferences without a check, so it suits only an enemy built with a contact hit box.
    HitBox& Contact() const { return *enemy->ContactHitBox(); }

    MonsterController* enemy = nullptr;
};

TEST_F(MonsterControllerTest, EachSpawnArmsTheContactAndPutsThePlainLookBack) {
    // Boosting before the death gives the next life something to undo: the red outline and the
    // used-up boost.
    enemy->SetBoosted();
    enemy->Die(nullptr, {}, true);
    EXPECT_TRUE(Contact().ColliderIsDisabled()) << "off at death";
    EXPECT_FALSE(enemy->MonsterEnable());

    enemy->Init();
    EXPECT_TRUE(enemy->MonsterEnable());
    EXPECT_EQ(Contact().From.Get(), enemy);
    EXPECT_EQ(Contact().Damage, 4);
    EXPECT_FALSE(Contact().ColliderIsDisabled());
    EXPECT_EQ(enemy->Body()->Material(), engine::SpriteMaterial::DEFAULT) << "the outline of the last life is gone";
    EXPECT_TRUE(enemy->TheEnemyCanBeBoosted());
    // The draw is not scripted here, so the test checks its range of 1 to 2 and then that the
    // animator got the same value.
    EXPECT_GE(enemy->IdlePlaybackSpeed, 1.0f);
    EXPECT_LE(enemy->IdlePlaybackSpeed, 2.0f);
    EXPECT_FLOAT_EQ(enemy->GetAnimator()->Speed(), enemy->IdlePlaybackSpeed);
}

TEST_F(MonsterControllerTest, IsBoostedAtMostOncePerLifeAndShowsItWithARedOutline) {
    ASSERT_TRUE(enemy->TheEnemyCanBeBoosted());
    enemy->SetBoosted();
    EXPECT_FALSE(enemy->TheEnemyCanBeBoosted());
    const engine::SpriteRenderer& sprite = *enemy->Body();
    EXPECT_EQ(sprite.Material(), engine::SpriteMaterial::OUTLINE);
    EXPECT_EQ(sprite.OutlineColor(), engine::Colors::RED);
    EXPECT_FLOAT_EQ(sprite.OutlineWidth(), 3.0f);
    EXPECT_EQ(sprite.GetSceneObject().Name(), "Sprite") << "the outline shows on the body sprite";

    MonsterController& plain = Instantiate(EnemyTemplates::RUNNER);
    // This flag governs only the look: the boost is still used up, but the material stays the
    // default.
    plain.CanSwitchToOutLineShader = false;
    plain.SetBoosted();
    EXPECT_FALSE(plain.TheEnemyCanBeBoosted());
    EXPECT_EQ(plain.Body()->Material(), engine::SpriteMaterial::DEFAULT);

    MonsterController& immune = Instantiate(EnemyTemplates::BRUTE);
    immune.CanBeBoosted = false;
    EXPECT_FALSE(immune.TheEnemyCanBeBoosted());
    // Init gives back a boost used in an earlier life, so it runs here to show that it does not
    // override `CanBeBoosted`.
    immune.Init();
    EXPECT_FALSE(immune.TheEnemyCanBeBoosted());
}

TEST_F(MonsterControllerTest, AGiantCritAddsAShareOfTheHealthButNeverMoreThanIsLeft) {
    struct Case {
        int giantCrit;
        int health;
        int armor;
        bool crit;
        int expected;
    };
    const Case cases[] = {
        {50, 100, 0, true, 60},   // 10 + 50 % of 100
        {50, 30, 0, true, 25},    // 10 + 15
        {50, 12, 0, true, 12},    // 6 would pass the 2 left after the hit
        {50, 8, 0, true, 10},     // nothing left to take
        {50, 100, 3, true, 57},   // armour after the bonus
        {50, 100, 0, false, 10},  // only critical hits
        {0, 100, 0, true, 10},
    };
    // Health and armour are written anew for each row, so no row depends on the one before. With
    // 12 health the hit of 10 leaves 2, so the bonus of 6 is cut to 2 and the result is 12. With 8
    // health nothing is left, and the bonus is 0 rather than negative.
    for (const Case& c : cases) {
        local->SetInt("giant_crit_damage", c.giantCrit);
        enemy->CurrentStats.health = c.health;
        enemy->CurrentStats.armor = c.armor;
        EXPECT_EQ(enemy->ApplyArmor(10, true, c.crit), c.expected)
            << c.giantCrit << " % on " << c.health << " health, armour " << c.armor << ", crit " << c.crit;
    }
}

TEST_F(MonsterControllerTest, RemoveSpeedSlowsEachHurtUntilItPassesTheFloor) {
    // Bound by reference, so the assignment below changes the stored pair and not a copy of it.
    IntPair& removeSpeed = *local->GetContainer<IntPair>("remove_speed");
    removeSpeed = {20, 50};
    // Each step is 20 % of the maximum, 80, and not of the current speed. The floor is 50 %, 200:
    // at 240 the enemy is still above it and drops to 160, and at 160 the next hurt changes
    // nothing. The floor is thus tested before the step and can be undershot by it.
    enemy->MaxStats.speed = enemy->CurrentStats.speed = 400;
    for (int expected : {320, 240, 160, 160}) {
        enemy->OnHurt();
        EXPECT_EQ(enemy->CurrentStats.speed, expected);
    }
}

TEST_F(MonsterControllerTest, PushedBackHarderThanItWalksItCannotHurtByTouch) {
    // The walk has to be set first, because the fixed update weighs the knockback against it.
    enemy->OnUpdate();          // walking at 300 toward the player
    enemy->Knockback = {5, 0};  // 500 back
    enemy->OnFixUpdate();
    EXPECT_TRUE(Contact().ColliderIsDisabled());
    // The figures fit a push that loses a tenth per step: 500, 450, 405. It falls below the walk
    // of 300 at about 295, well within the 8 further ticks.
    Tick(*enemy, 2);
    EXPECT_TRUE(Contact().ColliderIsDisabled()) << "405 still outpaces the walk";
    Tick(*enemy, 8);
    EXPECT_FALSE(Contact().ColliderIsDisabled()) << "back on once the push has decayed";
}

TEST_F(MonsterControllerTest, ATouchHurtsThePlayerAndSlowsTheEnemyItself) {
    Unit& player = MakeUnit<test::LocalUnit>("Player", {1000, 0}, 50);
    player.OnHurtBoxAreaEntered(Contact());
    EXPECT_EQ(player.CurrentStats.health, 46);
    // The player's hurt handler reports the touch back to the enemy behind the hit box, which is
    // how the enemy comes to slow itself.
    EXPECT_FLOAT_EQ(enemy->DecayingSpeed, -200.0f);
}

TEST_F(MonsterControllerTest, TheEndOfShootReturnsToIdleAtTheIdleSpeedWhileAlive) {
    engine::Animator& animator = *enemy->GetAnimator();
    animator.Play("Shoot");
    // 3.0 lies outside the idle range of 1 to 2, so the check below can pass only if the speed was
    // really reset.
    animator.SetSpeed(3.0f);
    enemy->OnAnimationFinished("Shoot");
    EXPECT_TRUE(animator.IsInState("idle"));
    EXPECT_FLOAT_EQ(animator.Speed(), enemy->IdlePlaybackSpeed);

    enemy->Die(nullptr, {}, false);
    enemy->OnAnimationFinished("Shoot");
    EXPECT_TRUE(animator.IsInState("Death")) << "a dead enemy ignores it";
}

TEST_F(MonsterControllerTest, ALostTouchDamageIsLoggedOnceAndAHarmlessEnemyNeedsNoContact) {
    EnemyDescription<MonsterController> touchless;
    touchless.contactDamage = false;
    // The capture is opened before the spawn so that a warning from the first Init is counted
    // along with the second.
    engine::LogCapture log;
    MonsterController& harmful = Spawn(touchless);
    harmful.Init();
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1) << "once per enemy, not per spawn";
    EXPECT_TRUE(log.Contains("touch damage 4 is lost", engine::LogLevel::WARNING));

    log.Clear();
    // Built directly instead of through Spawn, so that the damage can be set to 0 before the first
    // Init looks at it.
    MonsterController& harmless = EnemyTemplates::Build(Create("Egg"), touchless);
    harmless.Stats = PlainStats();
    harmless.Stats->Damage = 0;
    harmless.Init();
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0);
}

}  // namespace

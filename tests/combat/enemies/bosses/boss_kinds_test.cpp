/*
 * Drives several boss kinds through their lives and checks what each adds to the common phase
 * changes: volleys while charging, speeds set by phase, and blades that turn. Most bosses come
 * from the fixture's MakeBoss; the predator needs a pivot and is put together in its own test. A
 * test sets health or MoveLocked directly, then lets frames pass so that the boss reacts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/enemies/bosses/invoke_boss.h"
#include "combat/enemies/bosses/monk_boss.h"
#include "combat/enemies/bosses/predator.h"
#include "combat/enemies/bosses/rhino_boss.h"
#include "combat/projectiles/pivot.h"
#include "tests/combat/enemies/bosses/boss_fixture.h"

namespace {

using test::BossTest;
using test::ProbeAttack;

class BossKindsTest : public BossTest {
protected:
    RhinoBoss& MakeRhino() {
        RhinoBoss& rhino = MakeBoss<RhinoBoss>();
        // Added after the tree woke, so neither is taken for the boss's own attack.
        rhino.CharginShootProjectilesBehavior = AddPart<ProbeAttack>(rhino.GetSceneObject(), "Volley");
        rhino.CharginShootProjectilesBehavior_2 = AddPart<ProbeAttack>(rhino.GetSceneObject(), "Volley2");
        // The Init inside MakeBoss ran while both volleys were still unset. This second one
        // reaches them, which is why each probe counts exactly one init.
        rhino.Init();
        return rhino;
    }

    // Casting to a reference throws when the slot holds something other than a probe, so a wrong
    // setup fails the test instead of reading foreign counters. The slot must already be filled.
    static ProbeAttack& Volley(const engine::Ref<AttackBehavior>& ref) {
        return dynamic_cast<ProbeAttack&>(*ref.Get());
    }

    /// Frames of 1/60 s, the boss ticked after each.
    void PassFrames(Boss& boss, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            boss.OnUpdate();
        }
    }
};

TEST_F(BossKindsTest, TheRhinoFiresAVolleyEvery15FramesWhileCharging) {
    RhinoBoss& rhino = MakeRhino();
    ProbeAttack& first = Volley(rhino.CharginShootProjectilesBehavior);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(Volley(rhino.CharginShootProjectilesBehavior_2).inits, 1);
    PassFrames(rhino, 30);
    EXPECT_EQ(first.shots, 0) << "no volley while it walks";
    // The flag alone stands for a running charge here; no movement behaviour has to start one.
    rhino.MoveLocked = true;
    PassFrames(rhino, 60);
    // The first volley comes at once, then one every 15 frames: frames 1, 16, 31 and 46.
    EXPECT_EQ(first.shots, 4);
    rhino.MoveLocked = false;
    // At the charging pace these 30 frames would have brought two more volleys.
    PassFrames(rhino, 30);
    EXPECT_EQ(first.shots, 4);
}

TEST_F(BossKindsTest, TheRhinoSwitchesToItsSecondVolleyInItsFirstPhase) {
    RhinoBoss& rhino = MakeRhino();
    EXPECT_EQ(rhino.CurrentChargeShooting(), rhino.CharginShootProjectilesBehavior.Get());
    // At 100 of 1000 health both phases are due, but a check enters one phase at a time, so a
    // single second leaves the rhino in phase 0.
    rhino.CurrentStats.health = 100;
    PassSeconds(rhino, 1.0f);
    ASSERT_EQ(rhino.CurrentStateIndex(), 0);
    EXPECT_EQ(rhino.CurrentChargeShooting(), rhino.CharginShootProjectilesBehavior_2.Get());
    rhino.MoveLocked = true;
    PassFrames(rhino, 1);
    EXPECT_EQ(Volley(rhino.CharginShootProjectilesBehavior_2).shots, 1);
    EXPECT_EQ(Volley(rhino.CharginShootProjectilesBehavior).shots, 0);
}

TEST_F(BossKindsTest, TheMonkIsSlowFastThenSlowFromItsScaledSpeed) {
    // Timers of 1000 s stay out of reach, so health alone picks the phase: 850, 550 and 250 of
    // 1000 lie just under 0.9, 0.6 and 0.3.
    MonkBoss& monk = MakeBoss<MonkBoss>({{0.9f, 1000.0f}, {0.6f, 1000.0f}, {0.3f, 1000.0f}}, FlatStats(1000, 200));
    const int scaled = monk.CurrentStats.speed;
    ASSERT_EQ(scaled, 200);
    // From 200 the phases give a half, one and a half, and a half again. Built on the phase
    // before, the second would give 150 instead of 300.
    const std::vector<std::pair<int, int>> healthAndSpeed = {{850, 100}, {550, 300}, {250, 100}};
    for (const auto& [health, speed] : healthAndSpeed) {
        // A boost in between changes nothing: each phase starts from the scaled speed.
        monk.CurrentStats.speed = 999;
        monk.CurrentStats.health = health;
        PassSeconds(monk, 1.0f);
        EXPECT_EQ(monk.CurrentStats.speed, speed) << "phase " << monk.CurrentStateIndex();
    }
    EXPECT_EQ(monk.CurrentStateIndex(), 2);
}

TEST_F(BossKindsTest, TheInvokedBossRunsTwoAndAHalfTimesAsFastInItsSecondPhase) {
    InvokeBoss& boss = MakeBoss<InvokeBoss>({{0.9f, 1000.0f}, {0.6f, 1000.0f}}, FlatStats(1000, 200));
    boss.CurrentStats.health = 850;
    PassSeconds(boss, 1.0f);
    EXPECT_EQ(boss.CurrentStats.speed, 200);
    boss.CurrentStats.health = 550;
    PassSeconds(boss, 1.0f);
    ASSERT_EQ(boss.CurrentStateIndex(), 1);
    EXPECT_EQ(boss.CurrentStats.speed, 500);
}

TEST_F(BossKindsTest, ThePredatorsBladesTurnWhileItLivesFasterFromItsFirstPhase) {
    Pivot* pivot = nullptr;
    Predator& predator = MakeEnemy<Predator>(
        [&](engine::SceneObject& root, Predator& made) {
            // The boss's own attack goes into the tree ahead of the phase's, the same order
            // MakeBoss keeps.
            root.CreateChild("Behaviours").AddComponent<test::ProbeAttack>();
            engine::SceneObject& phase = root.CreateChild("Phase0");
            auto& state = phase.AddComponent<BossState>();
            state.AttackBehavior = phase.AddComponent<test::ProbeAttack>();
            pivot = &AddPart<Pivot>(root, "Pivot");
            pivot->RotationSpeed = 2.0f;
            made.Pivot = *pivot;
        },
        FlatStats(1000), "Predator");
    ASSERT_TRUE(pivot->GetSceneObject().IsActiveSelf());
    const float before = pivot->GetTransform().LocalRotation();
    Step();
    predator.OnUpdate();
    EXPECT_NE(pivot->GetTransform().LocalRotation(), before);

    predator.CurrentStats.health = 100;
    PassSeconds(predator, 1.0f);
    EXPECT_FLOAT_EQ(pivot->RotationSpeed, 2.5f);

    // The hit exceeds the 100 health left, so it kills; the blades must then be hidden and keep
    // their angle through another update.
    predator.TakeDamage(5000, nullptr, false, false, "", 1.0f, false);
    EXPECT_FALSE(pivot->GetSceneObject().IsActiveSelf());
    const float atDeath = pivot->GetTransform().LocalRotation();
    Step();
    predator.OnUpdate();
    EXPECT_EQ(pivot->GetTransform().LocalRotation(), atDeath);

    // Init begins a new life on the same object, so the speed of 2.5 from the last life must not
    // carry over.
    predator.Init();
    EXPECT_TRUE(pivot->GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(pivot->RotationSpeed, 2.0f) << "each life speeds up from the authored speed";
}

}  // namespace

/*
 * Spawns elites and bosses from their templates and checks what the template has to supply: phases
 * with their own look, attack and movement, a life bar, and the special parts of the rhino and the
 * predator. Spawn() looks up the monster, builds the object and hands it to the spawner, so that
 * later Step() calls drive it. The tests then either inspect the boss as it was spawned or hurt it
 * and step until its phase has changed.
 */
#include "scenes/game_level/boss_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/enemies/attack_behavior.h"
#include "combat/enemies/bosses/boss.h"
#include "combat/enemies/bosses/boss_state.h"
#include "combat/enemies/bosses/monk_boss.h"
#include "combat/enemies/bosses/predator.h"
#include "combat/enemies/bosses/rhino_boss.h"
#include "combat/projectiles/pivot.h"
#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/hud/ui_progress_bar.h"

namespace {

/// Elites and bosses from their templates in the running arena, spawned as the spawner spawns them: their
/// monster's stats, `Init`, listed with the spawner, which ticks them.
class BossTemplatesTest : public test::RunSceneTest {
protected:
    // The bosses stand beside the player, whose death would end the run and clear the room.
    BossTemplatesTest() {
        LoadRun();
        ToughenPlayer(100'000);
    }

    // The scene owns the object and the caller gets a reference to its Boss component. Callers
    // that need a derived class cast the reference with dynamic_cast, which throws std::bad_cast
    // if the template carries a different boss, and that fails the test.
    Boss& Spawn(const char* monster, engine::Vector2 at = {300.0f, 0.0f}) {
        std::shared_ptr<MonsterSettings> settings = GameData::Instance()->FindMonster(monster);
        EXPECT_NE(settings, nullptr) << monster;
        engine::SceneObject* object = engine::Instantiate(settings->Settings->TemplatePath);
        EXPECT_NE(object, nullptr) << settings->Settings->TemplatePath;
        Boss* boss = object->GetComponent<Boss>();
        EXPECT_NE(boss, nullptr) << monster;
        object->GetTransform().SetPosition(at);
        boss->Stats = settings->Settings;
        boss->Init();
        GameManager::Instance()->EntitySpawnerManager.Get()->AddEnemy(*boss);
        return *boss;
    }

    static float LifeBarAlpha(const Boss& boss) {
        const UIProgressBar* bar = boss.GetSceneObject().GetComponentInChildren<UIProgressBar>(true);
        // A missing bar gives -1, which matches neither the hidden 0 nor the shown 1, so it fails
        // either check instead of passing as hidden.
        return bar ? bar->FadeGroup.Get()->Alpha() : -1.0f;
    }
};

TEST_F(BossTemplatesTest, EveryEliteAndBossHasPhasesThatLookDifferentAndAHiddenLifeBar) {
    const std::vector<const char*> monsters = {"EliteJuggernaut", "EliteHive", "EliteSniper",
                                               "Rhino",           "Monk",      "Predator"};
    // No frame is stepped in this loop, so the checks see the bosses as Init left them, before any
    // phase can begin.
    for (const char* monster : monsters) {
        SCOPED_TRACE(monster);
        Boss& boss = Spawn(monster);
        EXPECT_TRUE(boss.IsBoss());
        // An empty list would let the loop over the phases pass without checking anything.
        ASSERT_FALSE(boss.States().empty());
        const auto ownLook = boss.Body()->GetSprite();
        ASSERT_NE(ownLook, nullptr);
        for (const engine::Ref<BossState>& state : boss.States()) {
            ASSERT_NE(state.Get()->Look, nullptr);
            EXPECT_NE(state.Get()->Look, ownLook);
            EXPECT_NE(state.Get()->AttackBehavior.Get(), nullptr);
            EXPECT_NE(state.Get()->MovementBehavior.Get(), nullptr);
            // A phase that shared the boss's first attack would make its change invisible to the
            // player and to the next test.
            EXPECT_NE(state.Get()->AttackBehavior.Get(), boss.GetAttackBehavior());
        }
        EXPECT_EQ(LifeBarAlpha(boss), 0.0f);
        EXPECT_FALSE(boss.ChangeStateSound.empty());
    }
}

TEST_F(BossTemplatesTest, TheMonkHurtIntoItsFirstPhaseSlowsDownAndChangesItsLookAndAttack) {
    MonkBoss& monk = dynamic_cast<MonkBoss&>(Spawn("Monk"));
    Step(5);
    // Attack, look and speed are noted before the hit, because the phase replaces them on the boss
    // itself.
    AttackBehavior* ownAttack = monk.GetAttackBehavior();
    const auto ownLook = monk.Body()->GetSprite();
    const int speed = monk.CurrentStats.speed;
    // A third of full health, in whole numbers: of 100 the monk loses 33 and keeps 67, enough to
    // enter the first phase and stay alive.
    monk.TakeDamage(monk.MaxStats.health / 3, nullptr, false, false, "", 1.0f, false);
    EXPECT_EQ(LifeBarAlpha(monk), 1.0f) << "the first hurt shows the bar";
    // The phase does not have to start at once; the monk gets 70 frames to change over before its
    // index is read.
    Step(70);
    ASSERT_EQ(monk.CurrentStateIndex(), 0);
    BossState& phase = *monk.States().front().Get();
    EXPECT_EQ(monk.GetAttackBehavior(), phase.AttackBehavior.Get());
    EXPECT_NE(monk.GetAttackBehavior(), ownAttack);
    EXPECT_EQ(monk.CurrentMovementBehavior(), phase.MovementBehavior.Get());
    EXPECT_EQ(monk.Body()->GetSprite(), phase.Look);
    EXPECT_NE(monk.Body()->GetSprite(), ownLook);
    // Speed is an integer, so the half is rounded down: 5 becomes 2.
    EXPECT_EQ(monk.CurrentStats.speed, speed / 2);

    // Ten times full health is far more than the monk has left after the first hit.
    monk.TakeDamage(monk.MaxStats.health * 10, nullptr, false, false, "", 1.0f, false);
    EXPECT_EQ(LifeBarAlpha(monk), 0.0f) << "death hides the bar";
}

TEST_F(BossTemplatesTest, TheRhinoFiresItsVolleysAndThePredatorTurnsItsBlades) {
    RhinoBoss& rhino = dynamic_cast<RhinoBoss&>(Spawn("Rhino"));
    EXPECT_NE(rhino.CurrentChargeShooting(), nullptr);
    // The rhino's charge has a shooting behaviour of its own, apart from its ordinary attack.
    EXPECT_NE(rhino.CurrentChargeShooting(), rhino.GetAttackBehavior());
    // Placed to the left of the origin, since the rhino already stands at the default spot on the
    // right.
    Predator& predator = dynamic_cast<Predator&>(Spawn("Predator", {-300.0f, 0.0f}));
    Pivot* pivot = predator.Pivot.Get();
    ASSERT_NE(pivot, nullptr);
    // A pivot without blades could turn too, and the rotation check below would then prove little.
    EXPECT_FALSE(pivot->Projectiles.empty());
    const float before = pivot->GetTransform().LocalRotation();
    Step(10);
    EXPECT_NE(pivot->GetTransform().LocalRotation(), before);
}

}  // namespace

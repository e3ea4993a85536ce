/*
 * Checks an enemy that heals others as they enter its trigger area. The fixture gives it a child
 * area with a relay, and Enter passes a wounded patient's collider straight to that relay. The
 * heal happens within that call, so no frames have to pass before health, events and sound are
 * checked.
 */
#include "combat/enemies/healer_enemy.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/framework/game_events.h"
#include "core/framework/on_trigger_event.h"
#include "core/run/player_run_data.h"
#include "tests/combat/enemies/special_enemy_fixture.h"

namespace {

class HealerEnemyTest : public test::SpecialEnemyTest {
protected:
    HealerEnemyTest() {
        healer = &MakeEnemy<HealerEnemy>(
            [this](engine::SceneObject& root, HealerEnemy& made) {
                engine::SceneObject& area = root.CreateChild("HealArea");
                area.AddComponent<engine::CircleCollider2D>(100.0f).SetTrigger(true);
                relay = &area.AddComponent<OnTriggerEvent>();
                made.OnTriggerEvent = *relay;
                made.HealSound = "heal";
            },
            FlatStats(), "Mender");
        GameEvents::OnEnemyHealed.Add([this](Unit& unit) { healed.push_back(&unit); });
        PlayerRunData::CurrentWave = 2;
    }

    /// An enemy at `health` of 500 entering the area through its body collider.
    MonsterController& Enter(int health) {
        MonsterController& patient = MakeEnemy<MonsterController>(FlatStats(500), "Patient");
        // Lowered after the spawn, so the maximum stays at 500 and leaves room for a heal.
        patient.CurrentStats.health = health;
        relay->OnTriggerEnter2D(*patient.MainCollider());
        return patient;
    }

    HealerEnemy* healer = nullptr;
    OnTriggerEvent* relay = nullptr;
    std::vector<Unit*> healed;
};

struct HealCase {
    int health;
    int expected;
    bool healed;
};

TEST_F(HealerEnemyTest, HealsAHurtEnemyUpToItsMaximumAndNoFurther) {
    // 100 and 10 a wave at wave index 2: 120 a heal.
    const std::vector<HealCase> cases = {{50, 170, true}, {450, 500, true}, {499, 500, true}, {500, 500, false}};
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.health);
        healed.clear();
        const size_t sounds = audio->RequestCount();
        MonsterController& patient = Enter(c.health);
        EXPECT_EQ(patient.CurrentStats.health, c.expected);
        if (c.healed) {
            // A heal raises two events, first for the healer and then for the patient.
            EXPECT_EQ(healed, (std::vector<Unit*>{healer, &patient}));
            EXPECT_EQ(audio->LastRequest().clip, "heal");
        } else {
            EXPECT_TRUE(healed.empty());
            EXPECT_EQ(audio->RequestCount(), sounds);
        }
    }
}

TEST_F(HealerEnemyTest, IgnoresWhatIsNoEnemy) {
    Unit& player = MakeUnit("Player");
    // With 1 health left the player would clearly gain from a heal, so an unchanged value shows it
    // was ignored.
    player.CurrentStats.health = 1;
    relay->OnTriggerEnter2D(*player.MainCollider());
    auto& stray = Create("Stray").AddComponent<engine::CircleCollider2D>(5.0f);
    relay->OnTriggerEnter2D(stray);
    EXPECT_EQ(player.CurrentStats.health, 1);
    EXPECT_TRUE(healed.empty());
}

TEST_F(HealerEnemyTest, ADeadHealerHealsNobody) {
    healer->Die(nullptr, {}, false);
    // Enter calls the relay directly, so the healer's own handling of its death must stop the
    // heal, whatever the area's collider does.
    EXPECT_EQ(Enter(50).CurrentStats.health, 50);
    EXPECT_TRUE(healed.empty());
}

}  // namespace

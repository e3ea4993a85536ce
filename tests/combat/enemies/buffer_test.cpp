/*
 * Checks an enemy that boosts others inside its trigger area. The fixture builds it with a child
 * area whose relay the buffer listens to, and tests call the relay's enter and exit handlers
 * directly instead of moving bodies. Boosts come with a delay, so tests let frames pass before
 * looking at stats, events and sound.
 */
#include "combat/enemies/buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/framework/game_events.h"
#include "core/framework/on_trigger_event.h"
#include "tests/combat/enemies/special_enemy_fixture.h"

namespace {

class BufferTest : public test::SpecialEnemyTest {
protected:
    BufferTest() {
        buffer = &MakeEnemy<Buffer>(
            [this](engine::SceneObject& root, Buffer& made) {
                engine::SceneObject& area = root.CreateChild("BoostArea");
                area.AddComponent<engine::CircleCollider2D>(100.0f).SetTrigger(true);
                relay = &area.AddComponent<OnTriggerEvent>();
                made.OnTriggerEvent = *relay;
                made.BoostSound = "boost";
            },
            FlatStats(), "Warcaller");
        Step();
        GameEvents::OnEnemyBoosted.Add([this](Unit& unit) { boosted.push_back(&unit); });
    }

    // The member starts with 100 health, speed 200 and damage 4. Its flag is set before it enters
    // the area, so the buffer never sees it in another state.
    MonsterController& Enter(bool canBeBoosted = true) {
        UnitStats stats = FlatStats(100, 200);
        stats.Damage = 4;
        MonsterController& enemy = MakeEnemy<MonsterController>(stats, "Member");
        enemy.CanBeBoosted = canBeBoosted;
        relay->OnTriggerEnter2D(*enemy.MainCollider());
        return enemy;
    }

    /// Seconds in frames of 1/60 s.
    void PassSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 2); }

    Buffer* buffer = nullptr;
    OnTriggerEvent* relay = nullptr;
    // Units in the order their boost events arrived.
    std::vector<Unit*> boosted;
};

TEST_F(BufferTest, BoostsAnEnemyInItsAreaOnceAMomentAfterItsSpawn) {
    MonsterController& member = Enter();
    PassSeconds(0.3f);
    EXPECT_EQ(member.CurrentStats.health, 200);
    EXPECT_EQ(member.CurrentStats.damage, 5);
    EXPECT_EQ(member.CurrentStats.speed, 300);
    // One boost raises two events, first for the boosted enemy and then for the buffer itself.
    EXPECT_EQ(boosted, (std::vector<Unit*>{&member, buffer}));
    EXPECT_EQ(audio->LastRequest().clip, "boost");
    EXPECT_FALSE(member.TheEnemyCanBeBoosted());

    // Lowered so that a second boost would show in the health.
    member.CurrentStats.health = 50;
    PassSeconds(12.0f);
    EXPECT_EQ(member.CurrentStats.health, 50) << "boosted once per life";
    EXPECT_EQ(boosted.size(), 2u);
}

TEST_F(BufferTest, NeverBoostsAnEnemyThatCannotBeBoosted) {
    MonsterController& member = Enter(false);
    PassSeconds(9.0f);
    EXPECT_EQ(member.CurrentStats.health, 100);
    EXPECT_TRUE(boosted.empty());
}

TEST_F(BufferTest, IgnoresWhatIsNoEnemyAndForgetsWhatLeaves) {
    Unit& player = MakeUnit("Player");
    // The player is a unit but no enemy, and the stray collider belongs to no unit at all; neither
    // may join the list.
    relay->OnTriggerEnter2D(*player.MainCollider());
    relay->OnTriggerEnter2D(Create("Stray").AddComponent<engine::CircleCollider2D>(5.0f));
    EXPECT_TRUE(buffer->EnemiesInArea().empty());
    MonsterController& member = Enter();
    relay->OnTriggerEnter2D(*member.GetHurtBox()->GetComponent<engine::Collider2D>());
    EXPECT_EQ(buffer->EnemiesInArea().size(), 1u) << "an enemy joins once whatever collider enters";
    // Leaving with the body collider removes the enemy, although its hurt box also entered and
    // never left.
    relay->OnTriggerExit2D(*member.MainCollider());
    EXPECT_TRUE(buffer->EnemiesInArea().empty());
}

TEST_F(BufferTest, DeathEmptiesTheListAndStopsBoosting) {
    MonsterController& member = Enter();
    // The member has entered but its boost is still pending, so the death must cancel it.
    buffer->Die(nullptr, {}, false);
    EXPECT_TRUE(buffer->EnemiesInArea().empty());
    EXPECT_FALSE(relay->Collider()->IsEnabled());
    PassSeconds(5.0f);
    EXPECT_EQ(member.CurrentStats.health, 100);
}

}  // namespace

/*
 * Places a bot with scripted random draws and checks its orbit around the local player and the
 * slow it applies on contact. The draws are used up while the bot is placed, so the script has to
 * be set first. They give, in order, the start angle, the radius and the turning speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/structures/wandering_bot.h"
#include "core/framework/game_events.h"
#include "tests/combat/structures/structure_fixture.h"

namespace {

/// A bot that does not shoot, so whatever befalls a unit is its slowing box's doing.
class WanderingBotTest : public test::StructureTest {
protected:
    WanderingBot& PlaceBot() {
        // Starts from the turret's effect and changes the template and the projectile count; the
        // rest stays as for a turret.
        auto effect = TurretData();
        effect->Template = StructureTemplates::WANDERING_BOT;
        effect->Stats->NbProjectiles = 0;
        return Place<WanderingBot>(StructureTemplates::WANDERING_BOT, *effect, {});
    }
};

TEST_F(WanderingBotTest, CirclesTheLocalPlayerByEachFramesTime) {
    owner->GetTransform().SetPosition({40.0f, -30.0f});
    // Start angle 0, radius 150, 2 radians a second.
    Script({0.0f, 0.5f, 0.0f});
    WanderingBot& bot = PlaceBot();
    EXPECT_FLOAT_EQ(bot.OrbitRadius(), 150.0f);
    float angle = 0.0f;
    // Uneven frame lengths tell time-based motion from a fixed turn per frame: the angle goes 0.1,
    // 0.12, 0.32.
    for (float frame : {0.05f, 0.01f, 0.1f}) {
        Step(1, frame);
        angle += frame * 2.0f;
        engine::Vector2 expected =
            owner->GetTransform().Position() + engine::Vector2{std::cos(angle), std::sin(angle)} * 150.0f;
        EXPECT_NEAR(bot.GetTransform().Position().x, expected.x, 0.01f);
        EXPECT_NEAR(bot.GetTransform().Position().y, expected.y, 0.01f);
    }
}

TEST_F(WanderingBotTest, KeepsARadiusBetween100And200AsThePlayerMoves) {
    for (float draw : {0.0f, 1.0f}) {
        Script({0.3f, draw, 0.5f});
        WanderingBot& bot = PlaceBot();
        EXPECT_FLOAT_EQ(bot.OrbitRadius(), 100.0f + 100.0f * draw);
        for (int i = 0; i < 20; ++i) {
            // The player moves 7 units before each step. The distance holds only if the orbit is
            // laid around the player's current position.
            owner->GetTransform().SetPosition({static_cast<float>(i) * 7.0f, 0.0f});
            Step();
            EXPECT_NEAR(engine::Vector2::Distance(bot.GetTransform().Position(), owner->GetTransform().Position()),
                        bot.OrbitRadius(), 0.01f);
        }
        bot.GetSceneObject().SetActive(false);
    }
}

TEST_F(WanderingBotTest, SlowsTheUnitsItTouchesWithoutHurtingThem) {
    // Angle 0 and radius 100 + 100 × 0.5 = 150 put the bot at (150, 0), right where the enemy
    // stands.
    Script({0.0f, 0.5f, 0.0f});
    PlaceBot();
    Unit& enemy = MakeEnemy("Enemy", {150.0f, 0.0f}, 50);
    enemy.CurrentStats.speed = 300;
    std::vector<Unit*> slowed;
    GameEvents::OnUnitSlowed.Add([&](Unit& unit) { slowed.push_back(&unit); });
    Step(2);
    EXPECT_FLOAT_EQ(enemy.DecayingSpeed, WanderingBot::SLOW_AMOUNT);
    EXPECT_EQ(enemy.CurrentStats.health, 50);
    EXPECT_FALSE(enemy.IsBurning());
    // Two steps in contact, one event: the slow is announced once and not again per frame.
    ASSERT_EQ(slowed.size(), 1u);
    EXPECT_EQ(slowed.front(), &enemy);
}

}  // namespace

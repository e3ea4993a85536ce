/*
 * Checks where each movement behaviour sends an enemy, when it holds still and when it picks a new
 * point. `Walking` describes an enemy with one movement component, Spawn creates it, and
 * GetMovement then returns the vector from the unit to its point, at full length rather than
 * normalised. Random draws are scripted through `random->integers` and `random->fractions` and are
 * taken in order. Whether a list is filled before or after the spawn therefore decides which draw
 * receives which value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/enemies/attack_behavior.h"
#include "combat/enemies/follow_player_movement_behavior.h"
#include "combat/enemies/follow_rand_pos_around_player_movement_behavior.h"
#include "combat/enemies/patrol_edges_of_map_movement_behavior.h"
#include "combat/enemies/stay_in_range_from_player_movement_behavior.h"
#include "combat/enemies/target_rand_pos_around_player_movement_behavior.h"
#include "combat/enemies/target_rand_pos_movement_behavior.h"
#include "tests/combat/enemies/enemy_fixture.h"

namespace {

using MovementBehaviorsTest = test::EnemyTest;

// Describes an enemy whose only movement component is `Movement`. `configure` is captured by
// value, so the description can be used after this call has returned.
template <class Movement>
EnemyDescription<MonsterController> Walking(std::function<void(Movement&)> configure = {}) {
    EnemyDescription<MonsterController> description;
    description.sprite = "monster_chaser";
    description.movement = [configure](engine::SceneObject& behaviours) {
        auto& movement = behaviours.AddComponent<Movement>();
        // The default `configure` is an empty std::function, and calling that would throw.
        if (configure) configure(movement);
    };
    description.attack = [](engine::SceneObject& behaviours) { behaviours.AddComponent<AttackBehavior>(); };
    return description;
}

// Searches the children because the behaviours are added to an object of their own. The result is
// dereferenced unchecked, so the unit must come from `Walking` with the same `Movement`.
template <class Movement>
Movement& MovementOf(const Unit& unit) {
    return *unit.GetSceneObject().GetComponentInChildren<Movement>();
}

TEST_F(MovementBehaviorsTest, EachBehaviourWalksTowardItsPointAndStopsWhereItShould) {
    struct Case {
        std::string name;
        std::function<EnemyDescription<MonsterController>()> description;
        engine::Vector2 unit;
        engine::Vector2 player;
        engine::Vector2 expected;
    };
    auto follow = [] { return Walking<FollowPlayerMovementBehavior>(); };
    auto followExact = [] {
        return Walking<FollowRandPosAroundPlayerMovementBehavior>(
            [](auto& movement) { movement.RangeAroundPlayer = 0; });
    };
    // The point lies on the unit's own side of the player, 300 away. From (-100, 0) that is (-300,
    // 0), a movement of (-200, 0); from (0, 500) it is (0, 300), a movement of (0, -200). At 295
    // the gap of 5 is small enough to hold.
    auto keepAway = [] {
        return Walking<StayInRangeFromPlayerMovementBehavior>([](auto& movement) {
            movement.TargetRange = 300;
            movement.TargetRangeRandomization = 0;
        });
    };
    auto patrol = [] { return Walking<PatrolEdgesOfMapMovementBehavior>(); };
    // The rows sit on the thresholds. A follower stands at distance 4 and walks at 5, while (6, 8)
    // is exactly 10 from the player and already counts as arrived.
    const Case cases[] = {
        {"a follower 4 from the player stands", follow, {104, 0}, {100, 0}, {0, 0}},
        {"a follower 5 from the player walks at it", follow, {100, 105}, {100, 100}, {0, -5}},
        {"range 0 follows the player's exact position", followExact, {0, 0}, {40, 30}, {40, 30}},
        {"range 0 stops within 10 of the player", followExact, {6, 8}, {0, 0}, {0, 0}},
        {"too close: backs off to the range on its side", keepAway, {-100, 0}, {0, 0}, {-200, 0}},
        {"too far: closes in to the range", keepAway, {0, 500}, {0, 0}, {0, -200}},
        {"at the range it holds", keepAway, {0, 295}, {0, 0}, {0, 0}},
        {"the patrol steers from the unit, not the player", patrol, {100, 50}, {500, 500}, {-100, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player is moved before the spawn, so a behaviour that reads its position on waking
        // already sees the right one.
        target->SetPosition(c.player);
        MonsterController& enemy = Spawn(c.description(), c.unit);
        const engine::Vector2 movement = enemy.GetMovement();
        EXPECT_NEAR(movement.x, c.expected.x, 1e-3);
        EXPECT_NEAR(movement.y, c.expected.y, 1e-3);
    }
}

TEST_F(MovementBehaviorsTest, APooledEnemyKeepsTheOffsetItDrewWhenItWoke) {
    // Radius 200 + (−50) = 150; offset (30, −40) on the rim: (90, −120).
    random->integers = {-50, 30, -40};
    // The drawn offset (30, -40) has length 50. With `AllowWithin` off it is stretched to the
    // radius of 150, a factor of 3, which gives (90, -120).
    MonsterController& enemy =
        Spawn(Walking<FollowRandPosAroundPlayerMovementBehavior>([](auto& movement) { movement.AllowWithin = false; }));
    auto& movement = MovementOf<FollowRandPosAroundPlayerMovementBehavior>(enemy);
    EXPECT_NEAR(movement.Offset().x, 90.0f, 1e-3);
    EXPECT_NEAR(movement.Offset().y, -120.0f, 1e-3);
    // Different draws are laid out for the respawn. Were the offset drawn again, it would be about
    // (134, 134) on a radius of 190, and the checks below would fail.
    random->integers = {-10, 7, 7};
    enemy.Die(nullptr, {}, true);
    enemy.Init();
    EXPECT_NEAR(movement.Offset().x, 90.0f, 1e-3) << "drawn once per object, not per spawn";
    EXPECT_NEAR(movement.Offset().y, -120.0f, 1e-3);
}

TEST_F(MovementBehaviorsTest, ARandomPointNearTheEdgeIsPulledIntoTheUnitsBox) {
    target->SetPosition({990, -790});
    MonsterController& enemy = Spawn(
        Walking<TargetRandPosAroundPlayerMovementBehavior>([](auto& movement) { movement.RangeRandomization = 0; }));
    auto& movement = MovementOf<TargetRandPosAroundPlayerMovementBehavior>(enemy);
    // The draws below are offsets at the limit of this radius, so the test stops here if it
    // differs.
    ASSERT_EQ(movement.Radius(), 300);
    // The raw point would be (1290, -1090), beyond the corner on both axes, so each coordinate is
    // clamped to the unit's box separately.
    random->integers = {300, -300};
    enemy.GetMovement();
    EXPECT_EQ(movement.CurrentPoint(), (engine::Vector2{enemy.MaxPos.x, enemy.MinPos.y}));
    EXPECT_LT(enemy.MaxPos.x, MAP_SIZE.x) << "the box keeps the sprite inside the map";

    const engine::Vector2 kept = movement.CurrentPoint();
    // These draws must stay unused while the unit is still on its way; they are taken only after
    // the arrival below.
    random->integers = {10, 30};
    enemy.GetMovement();
    EXPECT_EQ(movement.CurrentPoint(), kept) << "kept while farther than 10";
    // (-6, 8) has length 10, the very edge of arrival. The next point is (990 + 10, -790 + 30): x
    // is clamped to the box again and y stays at -760.
    enemy.GetTransform().SetPosition(kept + engine::Vector2{-6, 8});
    enemy.GetMovement();
    EXPECT_EQ(movement.CurrentPoint(), (engine::Vector2{enemy.MaxPos.x, -760}))
        << "reached at 10: the next point around the player";
}

TEST_F(MovementBehaviorsTest, AWandererPicksPointsInsideItsBoxAndANewOneWhenItArrives) {
    MonsterController& enemy = Spawn(Walking<TargetRandPosMovementBehavior>(), {100, 100});
    auto& movement = MovementOf<TargetRandPosMovementBehavior>(enemy);
    // Filled after the spawn, so that draws made while spawning cannot use them up. Each point
    // takes two fractions, x then y: 0 and 1 give the left edge of the box and its largest y, and
    // 0.75 and 0.25 serve the second point.
    random->fractions = {0.0f, 1.0f, 0.75f, 0.25f};
    EXPECT_EQ(enemy.GetMovement(), (engine::Vector2{enemy.MinPos.x, enemy.MaxPos.y} - engine::Vector2{100, 100}));
    EXPECT_EQ(enemy.GetMovement(), (movement.CurrentTarget() - engine::Vector2{100, 100})) << "kept on the way";
    // Exactly 10 away counts as arrived, so the next call draws a new point.
    enemy.GetTransform().SetPosition(movement.CurrentTarget() + engine::Vector2{0, -10});
    enemy.GetMovement();
    const engine::Vector2 box = enemy.MaxPos - enemy.MinPos;
    EXPECT_NEAR(movement.CurrentTarget().x, enemy.MinPos.x + box.x * 0.75f, 1e-3) << "a new point on arrival";
    EXPECT_NEAR(movement.CurrentTarget().y, enemy.MinPos.y + box.y * 0.25f, 1e-3);
}

TEST_F(MovementBehaviorsTest, ThePatrolArrivesByTheUnitsPosition) {
    target->SetPosition({400, 0});
    MonsterController& enemy = Spawn(Walking<PatrolEdgesOfMapMovementBehavior>(), {8, 0});
    // Measured from the unit at (8, 0) the way to the origin is (-8, 0); measured from the player
    // it would be (-400, 0).
    EXPECT_EQ(enemy.GetMovement(), (engine::Vector2{-8, 0}));
    auto& movement = MovementOf<PatrolEdgesOfMapMovementBehavior>(enemy);
    EXPECT_EQ(movement.CurrentTarget(), engine::Vector2::Zero()) << "the map's origin";
}

}  // namespace

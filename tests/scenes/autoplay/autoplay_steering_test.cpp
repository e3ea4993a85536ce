/*
 * Checks the steering arithmetic alone, without a scene: a SteeringSituation goes in and a
 * direction comes out. The table in Cases() places a player among enemies, shots, pickups, walls
 * and a circle, and compares the sign of the result on both axes, which leaves the exact weights
 * free to change. The other two tests fix the length of the direction and the way a push grows as
 * a threat comes nearer.
 */
#include "scenes/autoplay/autoplay_steering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Half extents: the map runs from -1024 to 1024 on both axes, so x = 1000 lies 24 from the right
// wall and the origin is far from any wall.
constexpr engine::Vector2 BIG_MAP{1024.0f, 1024.0f};

// A sign per axis: +1, −1, or 0 for "about none" (under a tenth of the step).
struct Signs {
    int x;
    int y;
};

int SignOf(float value) {
    if (value > 0.1f) return 1;
    if (value < -0.1f) return -1;
    return 0;
}

struct Case {
    std::string name;
    SteeringSituation situation;
    Signs expected;
};

// Fills in the map and the wander point and leaves the rest at its defaults. When the wander point
// equals the position it gives no direction, so the case shows only the effect of what is added to
// it.
SteeringSituation At(engine::Vector2 position, engine::Vector2 wander) {
    SteeringSituation situation;
    situation.position = position;
    situation.mapHalfExtents = BIG_MAP;
    situation.wanderPoint = wander;
    return situation;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    auto add = [&](std::string name, SteeringSituation s, Signs expected) {
        cases.push_back({std::move(name), std::move(s), expected});
    };
    // Nothing around: toward the wander point.
    add("wanders up and left", At({0, 0}, {-300, 300}), {-1, 1});
    {
        SteeringSituation s = At({0, 0}, {0, 0});
        s.enemies = {{50, 0}};
        add("steps away from an enemy on the right", s, {-1, 0});
    }
    {
        SteeringSituation s = At({0, 0}, {0, 0});
        s.enemies = {{60, 60}};
        add("steps away from an enemy up right", s, {-1, -1});
    }
    {
        SteeringSituation s = At({0, 0}, {0, 0});
        // The left and right enemies, both 40 away, cancel out; the one above is left to push
        // down.
        s.enemies = {{-40, 0}, {40, 0}, {0, 40}};
        add("between three enemies, takes the open side", s, {0, -1});
    }
    {
        SteeringSituation s = At({0, 0}, {0, 500});
        // The enemy is 600 away. The reach itself lies above 200 and at most at 300, as the
        // Repulsion checks below show.
        s.enemies = {{0, 600}};
        add("an enemy out of reach does not stop the walk", s, {0, 1});
    }
    {
        SteeringSituation s = At({0, 0}, {0, 0});
        s.pickups = {{200, 0}, {-50, 0}};
        add("walks to the nearest pickup", s, {-1, 0});
    }
    {
        SteeringSituation s = At({0, 0}, {300, 0});
        s.pickups = {{0, -200}};
        add("a pickup beats the wander point", s, {0, -1});
    }
    {
        SteeringSituation s = At({0, 0}, {0, 0});
        s.pickups = {{200, 0}};
        // Shot and pickup lie on the same side, so a step left proves that the shot at 30 pushes
        // harder than the pickup at 200 pulls.
        s.shots = {{30, 0}};
        add("a shot about to hit outweighs the pickup behind it", s, {-1, 0});
    }
    {
        SteeringSituation s = At({0, 0}, {0, 0});
        s.pickups = {{200, 0}};
        s.enemies = {{0, 100}};
        // The two effects lie on different axes, and both must stay above a tenth once the
        // direction has been scaled to length one.
        add("goes for a pickup while sidestepping an enemy", s, {1, -1});
    }
    add("leaves the right wall", At({1000, 0}, {1000, 0}), {-1, 0});
    add("leaves the bottom left corner", At({-1010, -1010}, {-1010, -1010}), {1, 1});
    {
        SteeringSituation s = At({1010, 0}, {0, 0});
        // The pickup is 10 to the right and the wall 14. A pickup beats the wander point, so the
        // step left has to come from the wall.
        s.pickups = {{1020, 0}};
        add("the wall's push outweighs a pickup lying against it", s, {-1, 0});
    }
    {
        SteeringSituation s = At({380, 0}, {380, 0});
        // The player is 20 inside the rim of a circle of radius 400.
        s.safeArea = MapMananger::CircleArea{{0, 0}, 400};
        add("near the circle's rim, back toward its centre", s, {-1, 0});
    }
    {
        SteeringSituation s = At({0, -600}, {0, -700});
        // Here the player is 200 beyond the rim and the wander point another 100 further out.
        s.safeArea = MapMananger::CircleArea{{0, 0}, 400};
        add("outside the circle, back in though the wander point lies out there", s, {0, 1});
    }
    {
        SteeringSituation s = At({100, 100}, {200, 100});
        // About 141 from the centre of a radius of 400. A pull to the centre would show as a
        // negative y, since the wander point lies straight to the right.
        s.safeArea = MapMananger::CircleArea{{0, 0}, 400};
        add("well inside the circle, it does not pull", s, {1, 0});
    }
    return cases;
}

TEST(AutoplaySteeringTest, EachSituationSteersToItsQuadrant) {
    for (const Case& c : Cases()) {
        const engine::Vector2 direction = AutoplaySteering::Direction(c.situation);
        EXPECT_EQ(SignOf(direction.x), c.expected.x) << c.name << ": x = " << direction.x;
        EXPECT_EQ(SignOf(direction.y), c.expected.y) << c.name << ": y = " << direction.y;
    }
}

TEST(AutoplaySteeringTest, TheDirectionIsAUnitStepOrNone) {
    SteeringSituation balanced = At({0, 0}, {0, 0});
    balanced.enemies = {{-50, 0}, {50, 0}};
    // Scaling to length one must leave a zero sum alone; dividing by its length would give NaN,
    // which equals nothing.
    EXPECT_EQ(AutoplaySteering::Direction(balanced), engine::Vector2::Zero()) << "pushes that cancel out: stand";
    SteeringSituation pressed = At({0, 0}, {0, 0});
    pressed.enemies = {{10, 0}, {20, 5}, {5, 30}};
    EXPECT_NEAR(AutoplaySteering::Direction(pressed).Magnitude(), 1.0f, 1e-5f);
}

TEST(AutoplaySteeringTest, TheNearerAThreatTheHarderItPushes) {
    const float near = AutoplaySteering::Repulsion({0, 0}, {{20, 0}}, AutoplaySteering::ENEMY_REACH).Magnitude();
    const float far = AutoplaySteering::Repulsion({0, 0}, {{200, 0}}, AutoplaySteering::ENEMY_REACH).Magnitude();
    EXPECT_GT(near, far);
    EXPECT_GT(far, 0.0f);
    EXPECT_EQ(AutoplaySteering::Repulsion({0, 0}, {{300, 0}}, AutoplaySteering::ENEMY_REACH), engine::Vector2::Zero());
    // With no offset between the two points there is no direction to push along, so only the
    // length is checked.
    const engine::Vector2 onTop = AutoplaySteering::Repulsion({5, 5}, {{5, 5}}, AutoplaySteering::SHOT_REACH);
    EXPECT_FLOAT_EQ(onTop.Magnitude(), 1.0f) << "standing right on a shot still pushes, at full strength";
}

}  // namespace

/*
 * Checks the collider shapes by themselves: which values they refuse, and where their shape ends
 * up in the world. Refusals are observed through captured error counts and through the getters,
 * which must still show the last good or the default value. Placement is observed by probing
 * points with `OverlapPoint` or small circles with `Physics2D::OverlapCircle`, choosing spots that
 * a wrong offset, scale or outline would get wrong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/engine/physics/physics_arena.h"

namespace {

using engine::Physics2D;
using engine::Vector2;

using CollidersTest = test::PhysicsTest;

TEST_F(CollidersTest, BadShapesAreLoggedAndTheLastGoodOneKept) {
    engine::SceneObject& object = arena.Object("object", {0, 0});
    auto& circle = object.AddComponent<engine::CircleCollider2D>(10.0f);
    auto& box = object.AddComponent<engine::BoxCollider2D>(Vector2{10, 10});
    auto& polygon = object.AddComponent<engine::PolygonCollider2D>();
    // The polygon was added without points, so this is its default shape, remembered for the
    // comparison at the end.
    const std::vector<Vector2> square = polygon.Points();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Each change gives one setter one bad value. A shape needs positive area, so a width of 0 or
    // three points on a line fail just as NaN does; nine points are one more than Box2D's limit of
    // eight.
    const Case cases[] = {
        {"negative radius", [&] { circle.SetRadius(-1); }},
        {"radius NaN", [&] { circle.SetRadius(nan); }},
        {"flat box",
         [&] {
             box.SetSize({0, 5});
         }},
        {"offset at infinity",
         [&] {
             box.SetOffset({inf, 0});
         }},
        {"two points",
         [&] {
             polygon.SetPoints({{0, 0}, {1, 0}});
         }},
        {"nine points",
         [&] {
             polygon.SetPoints(std::vector<Vector2>(9, Vector2{1, 1}));
         }},
        {"points on a line",
         [&] {
             polygon.SetPoints({{0, 0}, {1, 1}, {2, 2}});
         }},
        {"point NaN",
         [&] {
             polygon.SetPoints({{0, 0}, {nan, 1}, {2, 0}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        c.change();
        // Exactly one, so a refusal is neither silent nor reported twice.
        EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    }
    EXPECT_EQ(circle.Radius(), 10.0f);
    EXPECT_EQ(box.Size(), (Vector2{10, 10}));
    EXPECT_EQ(box.Offset(), Vector2::Zero());
    EXPECT_EQ(polygon.Points(), square);
}

TEST_F(CollidersTest, BadShapesGivenAtConstructionAreLoggedAndTheDefaultUsed) {
    engine::SceneObject& object = arena.Object("object", {0, 0});
    engine::LogCapture log;
    EXPECT_EQ(object.AddComponent<engine::CircleCollider2D>(0.0f).Radius(), engine::CircleCollider2D::DEFAULT_RADIUS);
    EXPECT_EQ(object.AddComponent<engine::BoxCollider2D>(Vector2{-1, 1}).Size(), engine::BoxCollider2D::DEFAULT_SIZE);
    // An empty outline falls back to the default polygon, which has four corners.
    EXPECT_EQ(object.AddComponent<engine::PolygonCollider2D>(std::vector<Vector2>{}).Points().size(), 4u);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 3);
}

TEST_F(CollidersTest, AConcaveOutlineIsFilledToItsConvexHullWithAWarning) {
    engine::SceneObject& object = arena.Object("object", {0, 0});
    engine::LogCapture log;
    // A square with a notch cut down to its centre from the top.
    object.AddComponent<engine::PolygonCollider2D>(
        std::vector<Vector2>{{-20, -20}, {20, -20}, {20, 20}, {0, 0}, {-20, 20}});
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1);
    // At y = 15 the notch is open from x = -15 to 15, so this small circle lies wholly inside it.
    // It can only hit something if the notch was filled.
    EXPECT_NE(Physics2D::OverlapCircle({0, 15}, 1), nullptr);
}

TEST_F(CollidersTest, APolygonIsPlacedByItsOffsetAndTransform) {
    engine::SceneObject& object = arena.Object("object", {100, 0});
    auto& triangle = object.AddComponent<engine::PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {20, 0}, {0, 20}});
    triangle.SetOffset({0, 50});
    // Object and offset put the right-angled corner at (100, 50), with legs 20 long. The probe is
    // 5 along each leg, and 5 + 5 is less than 20, so it is inside.
    EXPECT_NE(Physics2D::OverlapCircle({105, 55}, 1), nullptr);
    // Inside the bounding box but beyond the slanted side: 18 + 18 is 36, more than 20.
    EXPECT_EQ(Physics2D::OverlapCircle({118, 68}, 1), nullptr);
    // Would hit if the offset were ignored.
    EXPECT_EQ(Physics2D::OverlapCircle({105, 5}, 1), nullptr);
}

TEST_F(CollidersTest, OverlapPointTestsTheShapeAsItsTransformPlacesIt) {
    engine::SceneObject& object = arena.Object("object", {100, 0});
    object.GetTransform().SetLocalScale({2, 2});
    auto& circle = object.AddComponent<engine::CircleCollider2D>(10.0f);
    auto& octagon = object.AddComponent<engine::PolygonCollider2D>(
        std::vector<Vector2>{{30, 0}, {21, 21}, {0, 30}, {-21, 21}, {-30, 0}, {-21, -21}, {0, -30}, {21, -21}});
    // Scale 2 turns radius 10 into 20, so the edge lies at x = 120, between the two probes.
    EXPECT_TRUE(circle.OverlapPoint({119, 0}));
    EXPECT_FALSE(circle.OverlapPoint({121, 0}));
    // The top corner (0, 30) lands at (100, 60) after scaling, just above this point.
    EXPECT_TRUE(octagon.OverlapPoint({100, 58}));
    // In local units this is (25, 25): within the octagon's bounding box, yet outside its cut
    // corner near (21, 21).
    EXPECT_FALSE(octagon.OverlapPoint({150, 50}));
    octagon.SetEnabled(false);
    // The octagon's own centre, so only being disabled can explain the miss.
    EXPECT_FALSE(octagon.OverlapPoint({100, 0}));
}

TEST_F(CollidersTest, AChildTriggerKnowsItsBodyAndMovesWithIt) {
    constexpr int HURT_LAYER = 8;
    engine::SceneObject& unit = arena.Unit("unit", {0, 0}, engine::RigidbodyType2D::DYNAMIC);
    engine::SceneObject& hurtBox = unit.CreateChild("hurtBox");
    // A layer of its own lets the probe below see the hurt box without the unit's own circle.
    hurtBox.SetLayer(HURT_LAYER);
    auto& trigger = hurtBox.AddComponent<engine::CircleCollider2D>(5.0f);
    trigger.SetTrigger(true);
    auto& rock = *arena.Fixed("rock", {100, 0}).GetComponent<engine::CircleCollider2D>();
    auto* body = unit.GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(trigger.AttachedRigidbody(), body);
    EXPECT_EQ(unit.GetComponent<engine::CircleCollider2D>()->AttachedRigidbody(), body);
    // The rock has a collider but no body.
    EXPECT_EQ(rock.AttachedRigidbody(), nullptr);

    // A frame lasts 1/60 s, so 600 per second moves the unit 10 pixels in one step.
    body->SetVelocity({600, 0});
    Step();
    auto hurtBoxAt = [](float x) { return Physics2D::OverlapCircle({x, 0}, 1, 1u << HURT_LAYER) != nullptr; };
    // The hurt box now spans 5 to 15. Before the step it spanned -5 to 5, so the probe at -3 would
    // find one that stayed behind.
    EXPECT_TRUE(hurtBoxAt(12));
    EXPECT_FALSE(hurtBoxAt(-3));

    // Switching off the parent must also take the child's collider out of the simulation and
    // detach it from the body.
    unit.SetActive(false);
    EXPECT_FALSE(trigger.IsSimulated());
    EXPECT_EQ(trigger.AttachedRigidbody(), nullptr);
}

}  // namespace

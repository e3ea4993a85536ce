/*
 * Drives rigidbodies by velocity, by MovePosition and through their transform, and checks where
 * the object ends up after a counted number of steps. The fixture runs one physics step per frame
 * at 60 frames a second, so a velocity of 600 covers 10 units a step. Limits at walls come from
 * the wall's face less the circle's radius, with some room for the solver.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/engine/physics/physics_arena.h"

namespace {

using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;

class Rigidbody2DTest : public test::PhysicsTest {
protected:
    // The object must already have a Rigidbody2D, as the result of GetComponent is dereferenced
    // unchecked.
    Rigidbody2D& BodyOf(engine::SceneObject& object) { return *object.GetComponent<Rigidbody2D>(); }
    Vector2 PositionOf(engine::SceneObject& object) { return object.GetTransform().Position(); }
};

TEST_F(Rigidbody2DTest, VelocityMovesTheTransformEveryStep) {
    for (RigidbodyType2D type : {RigidbodyType2D::DYNAMIC, RigidbodyType2D::KINEMATIC}) {
        engine::SceneObject& unit = arena.Unit("unit", {0, 0}, type);
        BodyOf(unit).SetVelocity({600, -120});
        Step(3);
        // Three steps of 1/60 s give 600 * 0.05 = 30 and -120 * 0.05 = -6.
        EXPECT_NEAR(PositionOf(unit).x, 30.0f, 1e-3f);
        EXPECT_NEAR(PositionOf(unit).y, -6.0f, 1e-3f);
        EXPECT_NEAR(BodyOf(unit).Velocity().x, 600.0f, 1e-3f);
        // Removed at once, so that the unit of the next type has the scene to itself.
        engine::DestroyImmediate(unit);
    }
}

TEST_F(Rigidbody2DTest, AVelocitySetBeforeTheBodyIsSimulatedIsKept) {
    engine::SceneObject& unit = arena.Object("unit", {0, 0});
    unit.SetActive(false);
    // The velocity is set while the object is inactive and must be carried over when it becomes
    // active: 60 / 60 = 1 unit in the first step.
    unit.AddComponent<Rigidbody2D>(RigidbodyType2D::KINEMATIC).SetVelocity({60, 0});
    unit.SetActive(true);
    Step();
    EXPECT_NEAR(PositionOf(unit).x, 1.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
    engine::SceneObject& unit = arena.Unit("unit", {0, 0}, RigidbodyType2D::KINEMATIC);
    BodyOf(unit).SetVelocity({60, 0});
    BodyOf(unit).MovePosition({50, 50});
    Step();
    // The velocity is not added on top during the step that MovePosition takes, otherwise x would
    // be 51 already. It takes over again in the next step.
    EXPECT_NEAR(PositionOf(unit).x, 50.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(unit).y, 50.0f, 1e-3f);
    Step();
    EXPECT_NEAR(PositionOf(unit).x, 51.0f, 1e-3f);
    EXPECT_NEAR(BodyOf(unit).Velocity().x, 60.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ADynamicBodyStopsAtAStaticWall) {
    engine::SceneObject& wall = arena.Object("wall", {100, 0});
    wall.AddComponent<engine::BoxCollider2D>(Vector2{20, 200});
    engine::SceneObject& unit = arena.Unit("unit", {0, 0}, RigidbodyType2D::DYNAMIC);
    for (int i = 0; i < 30; ++i) {
        // Set anew every step, because the contact takes the speed away. Unhindered, 30 steps
        // would cover 300 units.
        BodyOf(unit).SetVelocity({600, 0});
        Step();
    }
    // The wall's face is at 90 and the radius is 10, so the centre should rest near 80.
    EXPECT_LT(PositionOf(unit).x, 81.0f);
    EXPECT_GT(PositionOf(unit).x, 75.0f);
}

TEST_F(Rigidbody2DTest, ASolidPartOnAChildStopsItsBodyAtAWall) {
    engine::SceneObject& wall = arena.Object("wall", {200, 0});
    wall.AddComponent<engine::BoxCollider2D>(Vector2{20, 400});
    engine::SceneObject& unit = arena.Object("unit", {0.1f, 0.3f});
    unit.AddComponent<Rigidbody2D>(RigidbodyType2D::DYNAMIC).SetFixedRotation(true);
    engine::SceneObject& part = unit.CreateChild("part");
    part.GetTransform().SetLocalPosition({33.3f, 7.7f});
    part.AddComponent<engine::CircleCollider2D>(10.0f);
    // Wherever the body goes, the part stays where it is on it, so it stays part of the body's shape.
    for (int i = 0; i < 40; ++i) {
        // Free travel would be 40 * 6.5 = 260 units, well past the wall. Its face at 190 should
        // hold the part's centre near 180, although the collider sits on the child and the
        // velocity is set on the parent.
        BodyOf(unit).SetVelocity({390, 0});
        Step();
    }
    EXPECT_LT(part.GetTransform().Position().x, 181.0f);
    EXPECT_GT(part.GetTransform().Position().x, 175.0f);
}

TEST_F(Rigidbody2DTest, AKinematicBodyIsNotPushedByADynamicOne) {
    engine::SceneObject& post = arena.Unit("post", {40, 0}, RigidbodyType2D::KINEMATIC);
    engine::SceneObject& unit = arena.Unit("unit", {0, 0}, RigidbodyType2D::DYNAMIC);
    BodyOf(unit).SetVelocity({600, 0});
    Step(10);
    // Compared exactly: even a tiny push would fail. The unit should stop near 20, where the two
    // circles touch.
    EXPECT_EQ(PositionOf(post), (Vector2{40, 0}));
    EXPECT_LT(PositionOf(unit).x, 21.0f);
}

TEST_F(Rigidbody2DTest, MovingTheTransformMovesTheBody) {
    engine::SceneObject& unit = arena.Unit("unit", {0, 0}, RigidbodyType2D::DYNAMIC);
    // Lets the body settle at the old place first, so the next step has to take the new position
    // from the transform and not write the old one back.
    Step();
    unit.GetTransform().SetPosition({200, 10});
    Step();
    EXPECT_EQ(PositionOf(unit), (Vector2{200, 10}));
    EXPECT_NEAR(BodyOf(unit).Position().x, 200.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ChangingTheTypeKeepsTheVelocity) {
    engine::SceneObject& unit = arena.Unit("unit", {0, 0}, RigidbodyType2D::DYNAMIC);
    BodyOf(unit).SetVelocity({60, 0});
    BodyOf(unit).SetBodyType(RigidbodyType2D::KINEMATIC);
    Step();
    EXPECT_EQ(BodyOf(unit).BodyType(), RigidbodyType2D::KINEMATIC);
    EXPECT_NEAR(PositionOf(unit).x, 1.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, AStaticBodyRefusesToMoveAndSaysSo) {
    engine::SceneObject& post = arena.Unit("post", {0, 0}, RigidbodyType2D::STATIC);
    engine::LogCapture log;
    BodyOf(post).SetVelocity({60, 0});
    BodyOf(post).MovePosition({50, 0});
    Step();
    // One warning for each refused call; the step itself adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 2);
    EXPECT_EQ(PositionOf(post), (Vector2{0, 0}));
}

}  // namespace

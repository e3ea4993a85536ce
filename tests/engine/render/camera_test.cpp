#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector2;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

/// A camera with the default size 320 on the reference screen 1136 × 640: one world unit per pixel, a view of
/// 1136 × 640 units.
class CameraTest : public test::EngineTest {
protected:
    CameraTest() : cameraObject(Create("Main Camera")), camera(cameraObject.AddComponent<engine::Camera>()) {}

    engine::SceneObject& cameraObject;
    engine::Camera& camera;
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    cameraObject.GetTransform().SetPosition({100.0f, 50.0f});
    struct Case {
        Vector2 world;
        Vector2 viewport;
        Vector2 screen;
    };
    for (Case c :
         {Case{{100.0f, 50.0f}, {0.5f, 0.5f}, {568.0f, 320.0f}}, Case{{-468.0f, -270.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
          Case{{668.0f, 370.0f}, {1.0f, 1.0f}, {1136.0f, 640.0f}},
          Case{{384.0f, 210.0f}, {0.75f, 0.75f}, {852.0f, 480.0f}},
          Case{{1236.0f, 50.0f}, {1.5f, 0.5f}, {1704.0f, 320.0f}}}) {
        ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraTest, ViewFollowsTheSizeAndTheBackendScreen) {
    camera.SetOrthographicSize(160.0f);
    ExpectNear(camera.ViewRect().Size(), {568.0f, 320.0f});
    engine::RenderSystem::Get().SetBackend(std::make_unique<engine::NullRenderBackend>(engine::PixelSize{400, 400}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    ExpectNear(camera.WorldToScreenPoint({160.0f, 0.0f}), {400.0f, 200.0f});
    camera.SetOrthographicSize(-1.0f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 160.0f);
}

TEST_F(CameraTest, BoundsKeepTheViewInsideOrCentreItWhereTheyAreNarrower) {
    struct Case {
        engine::Rect bounds;
        Vector2 wanted;
        Vector2 expected;
    };
    const engine::Rect arena{{-1000.0f, -600.0f}, {1000.0f, 600.0f}};
    for (Case c :
         {Case{arena, {0.0f, 0.0f}, {0.0f, 0.0f}}, Case{arena, {900.0f, 0.0f}, {432.0f, 0.0f}},
          Case{arena, {-2000.0f, 1000.0f}, {-432.0f, 280.0f}}, Case{arena, {-400.0f, -279.0f}, {-400.0f, -279.0f}},
          Case{{{-300.0f, -100.0f}, {500.0f, 900.0f}}, {-250.0f, 0.0f}, {100.0f, 220.0f}}}) {
        camera.SetBounds(c.bounds);
        ExpectNear(camera.ClampToBounds(c.wanted), c.expected);
    }
}

TEST_F(CameraTest, FollowsItsTargetAfterTheUpdatesWithinAScaledBoundsObject) {
    engine::SceneObject& player = Create("Player");
    engine::SceneObject& bounds = Create("CameraBounds");
    camera.SetFollowTarget(&player.GetTransform());
    camera.SetBoundsObject(bounds.GetTransform(), {1000.0f, 600.0f});
    player.GetTransform().SetPosition({900.0f, 100.0f});
    Step();
    ExpectNear(cameraObject.GetTransform().Position(), {432.0f, 100.0f});
    bounds.GetTransform().SetLocalScale({2.0f, 2.0f});
    Step();
    ExpectNear(cameraObject.GetTransform().Position(), {900.0f, 100.0f});
    engine::Destroy(player);
    Step(2);
    ExpectNear(cameraObject.GetTransform().Position(), {900.0f, 100.0f});
}

TEST_F(CameraTest, DampingClosesPartOfTheGapEachFrame) {
    engine::SceneObject& player = Create("Player");
    camera.SetFollowTarget(&player.GetTransform());
    camera.SetFollowDamping(0.2f);
    player.GetTransform().SetPosition({100.0f, 0.0f});
    Step();
    float x = cameraObject.GetTransform().Position().x;
    EXPECT_GT(x, 5.0f);
    EXPECT_LT(x, 15.0f);
    Step(120);
    EXPECT_NEAR(cameraObject.GetTransform().Position().x, 100.0f, 0.1f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
    engine::Camera& second = Create("Second").AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &second);
    second.SetMain(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

}  // namespace

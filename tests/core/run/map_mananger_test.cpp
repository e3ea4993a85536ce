/*
 * Loads the real game level scene in a chosen play mode and checks how the map manager resizes the
 * map. SetMapSize is the centre: from one factor it sets the map's scale, the camera bounds, the
 * background ornaments and the smallest size of the Live circle. The circle tests therefore call
 * it first, then drive the circle with a value from 0 to 1. Tests that ask the collider about a
 * point run a frame after moving it. Bad factors are expected to be corrected with a warning, not
 * rejected.
 */
#include "core/run/map_mananger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

#include "core/framework/app_state.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/game_level_scene.h"
#include "tests/support/run_scene_fixture.h"

namespace {

class MapManangerTest : public test::RunSceneTest {
protected:
    // The mode is set before the scene loads, so the scene's own setup already sees it. Take a new
    // reference after each call, as the loops below do, because the manager belongs to the loaded
    // scene.
    MapMananger& Load(PlayMode mode) {
        AppState::Instance().Mode = mode;
        engine.Scenes().LoadScene(GameLevelScene::NAME);
        Step(3);  // loaded, started, look chosen at the end of the first frame
        return *MapMananger::Instance();
    }
    // Counts the direct children of the background object, so anything else parented there would
    // change the expected numbers.
    size_t Ornaments(const MapMananger& map) { return map.background->GetSceneObject().ChildCount(); }
};

TEST_F(MapManangerTest, SetMapSizeScalesTheMapTheCameraBoundsAndScattersOrnamentsOnce) {
    struct Case {
        PlayMode mode;
        float factor;
        float boundsScale;
        size_t ornaments;
        float ornamentScale;
    };
    // The count follows 150 × factor but never drops below 150: 1.2 gives 180, 5 gives 750, 0.5
    // stays at 150. The camera bounds likewise never shrink below scale 1. An ornament's local
    // scale is the reciprocal of the factor, capped at 1: 5 gives 0.2, while 0.5 gives 1 and not
    // 2.
    const Case cases[] = {
        {PlayMode::Single, 1.2f, 1.2f, 180, 1.0f / 1.2f},
        {PlayMode::Single, 0.5f, 1.0f, 150, 1.0f},
        {PlayMode::Live, 5.0f, 5.0f, 750, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        MapMananger& map = Load(c.mode);
        engine::Vector2 size = map.SetMapSize(c.factor);
        EXPECT_FLOAT_EQ(size.x, map.MapSize.x * c.factor);
        EXPECT_EQ(map.CurMapSize, size);
        EXPECT_FLOAT_EQ(map.MapScale, c.factor);
        EXPECT_FLOAT_EQ(map.GetTransform().LocalScale().x, c.factor);
        EXPECT_FLOAT_EQ(map.CameraBounds->LocalScale().x, c.boundsScale);
        ASSERT_EQ(Ornaments(map), c.ornaments);
        engine::Transform& ornament = map.background->GetSceneObject().Child(0).GetTransform();
        EXPECT_NEAR(ornament.LocalScale().x, c.ornamentScale, 1e-5);
        map.SetMapSize(1.0f);
        EXPECT_EQ(Ornaments(map), c.ornaments) << "later calls add none";
    }
}

TEST_F(MapManangerTest, ANonPositiveFactorIsFlooredToASmallPositiveOne) {
    MapMananger& map = Load(PlayMode::Single);
    engine::LogCapture log;
    engine::Vector2 size = map.SetMapSize(-0.2f);
    EXPECT_GT(size.x, 0.0f);
    EXPECT_GT(map.MapScale, 0.0f);
    EXPECT_TRUE(log.Contains("floored", engine::LogLevel::WARNING));
}

TEST_F(MapManangerTest, AFactorBeyondAnySizeOrNoNumberAtAllIsKeptInRangeAndLogged) {
    // The accepted factors end at 0.1 and 20. 1e38 is finite, so a test for infinity alone would
    // let it through. NaN compares false with everything, so it needs handling of its own and
    // lands on the lower limit.
    const std::pair<float, float> cases[] = {
        {1e38f, 20.0f}, {std::numeric_limits<float>::infinity(), 20.0f}, {std::nanf(""), 0.1f}};
    for (auto [factor, kept] : cases) {
        SCOPED_TRACE(factor);
        MapMananger& map = Load(PlayMode::Single);
        engine::LogCapture log;
        engine::Vector2 size = map.SetMapSize(factor);
        EXPECT_FLOAT_EQ(map.MapScale, kept);
        EXPECT_FLOAT_EQ(size.x, map.MapSize.x * kept);
        EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1);
    }
}

TEST_F(MapManangerTest, OrnamentsAreCappedHoweverManyTheCountAndScaleAskFor) {
    MapMananger& map = Load(PlayMode::Live);
    // Set before the first SetMapSize, since ornaments are scattered only once. The request would
    // be 100000000 × 5, which is 500 million objects.
    map.OrnamentCount = 100000000;
    engine::LogCapture log;
    map.SetMapSize(5.0f);
    EXPECT_EQ(Ornaments(map), 4000u);
    EXPECT_TRUE(log.Contains("capped at 4000", engine::LogLevel::WARNING));
}

TEST_F(MapManangerTest, TheLiveCircleShrinksFromItsAuthoredScaleToThatOverTheMapScale) {
    MapMananger& map = Load(PlayMode::Live);
    map.SetMapSize(5.0f);
    engine::Transform& circle = map.LiveModeCircle->GetTransform();
    ASSERT_TRUE(circle.GetSceneObject().IsActiveSelf()) << "shown in Live mode";
    const engine::Vector2 authored = map.LiveModeCircleSize;
    // At map scale 5 the smallest fraction is 1/5 = 0.2, and t blends linearly from there to 1:
    // 0.5 gives 0.2 + 0.5 × 0.8 = 0.6. Values outside 0 to 1 are clamped, so -3 acts as 0 and 7 as
    // 1.
    const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {0.0f, 0.2f}, {0.5f, 0.6f}, {-3.0f, 0.2f}, {7.0f, 1.0f}};
    for (auto [t, fraction] : cases) {
        map.SetLiveModeCircleSize(t);
        EXPECT_NEAR(circle.LocalScale().x, authored.x * fraction, 1e-4) << t;
    }
}

TEST_F(MapManangerTest, TheLiveCircleAreaAndItsRandomPoints) {
    MapMananger& map = Load(PlayMode::Live);
    map.SetMapSize(5.0f);
    Step();  // the physics world sees the circle where it now is
    EXPECT_TRUE(map.IsInLiveModeCircleArea({0, 0}));
    EXPECT_FALSE(map.IsInLiveModeCircleArea(map.CurMapSize * 1.5f));
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(map.IsInLiveModeCircleArea(map.GetRandPosInLiveModeCircleArea()));
}

TEST_F(MapManangerTest, TheLiveCircleAsACircleFitsInsideItsColliderAsItGrowsAndShrinks) {
    MapMananger& map = Load(PlayMode::Live);
    map.SetMapSize(2.0f);
    for (float t : {1.0f, 0.0f}) {
        map.SetLiveModeCircleSize(t);
        std::optional<MapMananger::CircleArea> area = map.LiveModeCircleArea();
        ASSERT_TRUE(area.has_value());
        // The area is read straight from the new size, but the collider queries below need a frame
        // to catch up.
        Step();
        EXPECT_NEAR(area->centre.x, 0.0f, 1e-3f);
        EXPECT_NEAR(area->centre.y, 0.0f, 1e-3f);
        EXPECT_TRUE(map.IsInLiveModeCircleArea({area->radius - 2.0f, 0.0f})) << "t = " << t;
        EXPECT_TRUE(map.IsInLiveModeCircleArea({0.0f, -(area->radius - 2.0f)})) << "t = " << t;
        // Between two corners the collider's edge lies on the circle.
        const float diagonal = std::cos(std::numbers::pi_v<float> / 8.0f) * (area->radius + 2.0f);
        // Together with the cosine this is a point at 22.5 degrees, midway between two corners of
        // an eight-sided collider, and 2 units beyond the circle. There the edge is nearest the
        // centre, so the point must be outside.
        const float between = std::sin(std::numbers::pi_v<float> / 8.0f) * (area->radius + 2.0f);
        EXPECT_FALSE(map.IsInLiveModeCircleArea({diagonal, between})) << "t = " << t;
        // The circle touches the edges from inside, so its radius is the corner distance times
        // cos(22.5°), about 0.924. At map scale 2 the corners lie at twice MapSize.x for t = 1 and
        // at MapSize.x for t = 0.
        EXPECT_NEAR(area->radius, map.MapSize.x * (t == 1.0f ? 2.0f : 1.0f) * std::cos(std::numbers::pi_v<float> / 8),
                    0.5f);
    }
}

TEST_F(MapManangerTest, TheCircleIsHiddenOutsideLiveMode) {
    MapMananger& map = Load(PlayMode::Single);
    // The circle object still exists in Single mode and is merely inactive, while the area comes
    // back as an empty optional that callers must check.
    EXPECT_FALSE(map.LiveModeCircle->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(map.LiveModeCircleArea().has_value()) << "no safe area to keep to";
    EXPECT_NE(map.background->GetColor(), engine::Color{}) << "the ground takes the look's colour";
}

}  // namespace

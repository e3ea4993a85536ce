#include "scenes/game_level/game_level_scene.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/run/map_mananger.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scripted_random.h"

namespace {

class GameLevelTest : public test::EngineTest {
protected:
    GameLevelTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        GameLevelScene::Register(engine);
    }
    ~GameLevelTest() override { engine::Input::Reset(); }

    /// The arena drawn at the window's size with the map look `look`, after the first wave has entered.
    engine::Image DrawArena(int look) {
        auto random = std::make_unique<test::ScriptedRandom>();
        random->integers = {look};
        engine.SetRandom(std::move(random));
        engine.Scenes().LoadScene(GameLevelScene::NAME);
        Step(10);
        engine::RenderSystem& render = engine::RenderSystem::Get(engine);
        render.SetBackend(engine::SdlRenderBackend::CreateSoftware(1136, 640));
        render.CaptureNextFrame();
        Step();
        std::optional<engine::Image> frame = render.TakeCapture();
        EXPECT_TRUE(frame);
        return frame.value_or(engine::Image());
    }

    static int DifferingPixels(const engine::Image& a, const engine::Image& b) {
        int differing = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x)
                differing += a.GetPixel(x, y) == b.GetPixel(x, y) ? 0 : 1;
        }
        return differing;
    }
};

TEST_F(GameLevelTest, TheArenaIsDrawnAndTwoMapLooksDiffer) {
    engine::Image first = DrawArena(0);
    ASSERT_EQ(first.Width(), 1136);
    EXPECT_GT(first.CountPixelsOtherThan(first.GetPixel(0, 0)), 10000) << "ground, ornaments and the player";
    engine::Image second = DrawArena(1);
    ASSERT_EQ(second.Height(), 640);
    EXPECT_GT(DifferingPixels(first, second), 1136 * 640 / 2) << "another ground colour and other ornaments";
}

TEST_F(GameLevelTest, TheKeyboardWalksThePlayerAndTheCameraFollowsInsideTheMap) {
    engine.Scenes().LoadScene(GameLevelScene::NAME);
    Step(10);
    engine::SceneObject* player = engine.Scenes().Find("Player");
    ASSERT_NE(player, nullptr);
    engine::Input::SetKey(engine::KeyCode::D, true);
    Step(60);
    EXPECT_NEAR(player->GetTransform().Position().x, 250.0f, 10.0f) << "a second at 250 px/s";
    EXPECT_NEAR(engine::Camera::Main()->GetTransform().Position().x, player->GetTransform().Position().x, 1.0f);
    Step(600);
    const MapMananger& map = *MapMananger::Instance();
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, map.CurMapSize.x) << "stops at the map's edge";
    EXPECT_LE(engine::Camera::Main()->GetTransform().Position().x + 568.0f, map.CurMapSize.x + 0.5f)
        << "the view stays inside the map";
}

}  // namespace

/*
 * Runs the level scene and checks what it draws and how the player and camera move in it. Scripted
 * integers pick the map look, so a test can ask for a given ground colour. Pictures come from a
 * software backend whose frame is captured, while the ground test swaps in a null backend and
 * inspects the recorded quads. The movement test holds a key down and compares positions with the
 * map's edge.
 */
#include "scenes/game_level/game_level_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/run/map_mananger.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/canvas.h"
#include "tests/support/run_scene_fixture.h"
#include "tests/support/scripted_random.h"

namespace {

class GameLevelTest : public test::RunSceneTest {
protected:
    /// The arena drawn at the window's size with the map look `look`, after the first wave has entered.
    engine::Image DrawArena(int look) {
        // The script must be in place before the run loads, because the look is drawn from the
        // engine's random source.
        auto random = std::make_unique<test::ScriptedRandom>();
        random->integers = {look};
        engine.SetRandom(std::move(random));
        LoadRun();
        engine::RenderSystem& render = engine::RenderSystem::Get(engine);
        render.SetBackend(engine::SdlRenderBackend::CreateSoftware(1136, 640));
        // The capture is requested before the step that draws the frame and collected after it.
        render.CaptureNextFrame();
        Step();
        std::optional<engine::Image> frame = render.TakeCapture();
        // ASSERT cannot be used in a function that returns a value, so a missing frame is recorded
        // as a failure and an empty image goes back to the caller.
        EXPECT_TRUE(frame);
        return frame.value_or(engine::Image());
    }

    // Walks the size of `a` and reads `b` at the same places, so both images must be equally
    // large.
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
    // The corner pixel stands in for the background; more than 10000 others must differ from it.
    EXPECT_GT(first.CountPixelsOtherThan(first.GetPixel(0, 0)), 10000) << "ground, ornaments, the player";
    engine::Image second = DrawArena(1);
    ASSERT_EQ(second.Height(), 640);
    // More than half of the 1136 by 640 pixels, that is over 363520, must change. Moved ornaments
    // alone could stay below that; a new ground colour does not.
    EXPECT_GT(DifferingPixels(first, second), 1136 * 640 / 2) << "another ground colour and other ornaments";
}

TEST_F(GameLevelTest, TheKeyboardWalksThePlayerAndTheCameraFollowsInsideTheMap) {
    engine.Scenes().LoadScene(GameLevelScene::NAME);
    // Lets the scene get going before the references are fetched and the starting position is
    // noted.
    Step(10);
    ASSERT_NE(GameManager::Instance(), nullptr);
    PlayerReferences* references = GameManager::Instance()->LocalPlayerReferences.Get();
    ASSERT_NE(references, nullptr);
    const FirstPlayerController& controller = *references->FirstPlayer.Get();
    const engine::Transform& player = references->GetTransform();
    const float start = player.Position().x;
    engine::Input::SetKey(engine::KeyCode::D, true);
    Step(60);
    EXPECT_GT(controller.CurrentStats.speed, 0);
    // Sixty frames make one second, so the distance covered should be about the speed itself. The
    // 25 units of slack leave room for getting up to speed.
    EXPECT_NEAR(player.Position().x - start, static_cast<float>(controller.CurrentStats.speed), 25.0f)
        << "a second at full speed";
    EXPECT_NEAR(engine::Camera::Main()->GetTransform().Position().x, player.Position().x, 1.0f);
    // The key is still held: ten more seconds take the player to the right edge, where the clamp
    // has to hold.
    Step(600);
    const MapMananger& map = *MapMananger::Instance();
    EXPECT_LE(player.Position().x, map.CurMapSize.x) << "stops at the map's edge";
    EXPECT_GT(player.Position().x, map.CurMapSize.x - 40.0f);
    // Half of the 1136 wide view is 568, so the camera's x plus 568 is the view's right border. At
    // the edge the camera must stop following the player to keep that border inside.
    EXPECT_LE(engine::Camera::Main()->GetTransform().Position().x + 568.0f, map.CurMapSize.x + 0.5f)
        << "the view stays inside the map";
}

TEST_F(GameLevelTest, TheRunningSmokeTakesTheChosenGroundColour) {
    // Two looks are tried, since a fixed smoke colour could match one of them by chance.
    for (int look : {0, 1}) {
        SCOPED_TRACE(look);
        auto random = std::make_unique<test::ScriptedRandom>();
        random->integers = {look};
        engine.SetRandom(std::move(random));
        engine.Scenes().LoadScene(GameLevelScene::NAME);
        // Reading the colours before these frames would compare values from before the choice.
        Step(2);  // the look is chosen at the end of the first frame
        const MapMananger& map = *MapMananger::Instance();
        const FirstPlayerController& player = *GameManager::Instance()->LocalPlayerReferences->FirstPlayer.Get();
        EXPECT_EQ(player.RunSmoke->Settings().startColor, map.MapColor());
    }
}

TEST_F(GameLevelTest, TheGroundIsDrawnAsOneQuadBakedInTheLooksColour) {
    auto random = std::make_unique<test::ScriptedRandom>();
    random->integers = {1};
    engine.SetRandom(std::move(random));
    LoadRun();
    // The world alone: the interface's glyph pages are rebuilt while it draws, so its quads' textures are gone
    // by the time the frame is read.
    for (engine::ui::Canvas* canvas : engine::SceneManager::Get().FindObjectsOfType<engine::ui::Canvas>())
        canvas->SetEnabled(false);
    auto null = std::make_unique<engine::NullRenderBackend>();
    // The reference is taken before ownership moves to the render system, and is used later to
    // read the recorded quads.
    const engine::NullRenderBackend& frame = *null;
    engine::RenderSystem::Get(engine).SetBackend(std::move(null));
    Step();
    const MapMananger& map = *MapMananger::Instance();
    const engine::Sprite& tile = *map.background->GetSprite();
    // MapSize holds half extents, so the full ground is twice as large: 1024 by 1024 gives an area
    // of 2048 by 2048.
    const engine::Vector2 area = map.MapSize * 2.0f;
    std::vector<const engine::QuadDraw*> ground;
    for (const engine::QuadDraw& quad : frame.Quads()) {
        // The baked ground is recognised by its texture having exactly the size of the whole area.
        if (quad.texture->Width() == static_cast<int>(area.x) && quad.texture->Height() == static_cast<int>(area.y))
            ground.push_back(&quad);
        EXPECT_NE(quad.texture, &tile.GetTexture()) << "no ground drawn tile by tile";
    }
    ASSERT_EQ(ground.size(), 1u);
    // White leaves the texture as it is; any other quad colour would tint the ground a second
    // time.
    EXPECT_EQ(ground[0]->color, engine::Colors::WHITE) << "the look's colour is in the bake";
    // The bake's first pixel should be the tile's first texel multiplied by the tint, channel by
    // channel. A texel of 200 with a tint of 128 gives 25600 / 255 = 100, with the fraction
    // dropped, and alpha is expected to be full.
    const engine::Color32 texel = tile.GetTexture().GetImage().GetPixel(tile.Rect().x, tile.Rect().y);
    const engine::Color32 tint = engine::Colors::ToBytes(map.MapColor());
    EXPECT_EQ(
        ground[0]->texture->GetImage().GetPixel(0, 0),
        (engine::Color32{static_cast<uint8_t>(texel.r * tint.r / 255), static_cast<uint8_t>(texel.g * tint.g / 255),
                         static_cast<uint8_t>(texel.b * tint.b / 255), 255}));
}

}  // namespace

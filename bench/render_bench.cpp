#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runner/window_runner.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/startup/process_owners.h"

namespace {

constexpr int SPRITES = 300;
constexpr int PROJECTILES = 1000;
// Frames that carry the run scene into its first wave as the screenshots show it: ornaments and dummies out.
constexpr int ARENA_WARMUP_FRAMES = 300;
constexpr float FRAME = 1.0f / 60.0f;

const std::array<const char*, 8> ART = {"shapes/player",        "shapes/enemy_chaser", "shapes/enemy_tank",
                                        "shapes/enemy_shooter", "shapes/material",     "shapes/tree",
                                        "shapes/ornament_rock", "shapes/enemy_runner"};

/// Adds `count` upright sprites of the game's art at random spots around `center`, inside the view.
void Scatter(engine::Engine& engine, engine::Scene& scene, int count, engine::Vector2 center) {
    engine::RandomService& random = engine.GetRandom();
    for (int i = 0; i < count; ++i) {
        const char* path = ART[static_cast<size_t>(i) % ART.size()];
        engine::SceneObject& object = scene.CreateObject(path);
        object.GetTransform().SetPosition(
            center + engine::Vector2{random.Range(-540.0f, 540.0f), random.Range(-300.0f, 300.0f)});
        object.AddComponent<engine::SpriteRenderer>().SetSprite(engine::SpriteLibrary::Load(path));
    }
}

/// Draws frames on the software backend at the window's size until the benchmark has its figure.
void DrawFrames(benchmark::State& state, engine::Engine& engine) {
    engine::RenderSystem& render = engine::RenderSystem::Get(engine);
    render.SetBackend(
        engine::SdlRenderBackend::CreateSoftware(engine::WindowRunner::WIDTH, engine::WindowRunner::HEIGHT));
    if (!render.Backend()) {
        state.SkipWithError("no software renderer");
        return;
    }
    render.Render();  // uploads the textures once, as the first frame of a run would
    for (auto _ : state)
        render.Render();
    state.counters["drawn"] = render.DrawnLastFrame();
    render.SetBackend(nullptr);
}

/// A busy arena on the software backend at the window's size: 300 units, pickups and ornaments of the game's art
/// and 1,000 turned bullets, all inside the view.
void BM_RenderFrameSoftware(benchmark::State& state) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    engine::Engine engine(7u);
    engine::Scene& scene = engine.Scenes().CreateScene("Bench");
    scene.CreateObject("Camera").AddComponent<engine::Camera>();
    Scatter(engine, scene, SPRITES, {});
    engine::RandomService& random = engine.GetRandom();
    for (int i = 0; i < PROJECTILES; ++i) {
        engine::SceneObject& object = scene.CreateObject("shapes/bullet");
        object.GetTransform().SetPosition({random.Range(-540.0f, 540.0f), random.Range(-300.0f, 300.0f)});
        object.GetTransform().SetRotation(random.Range(-180.0f, 180.0f));
        object.AddComponent<engine::SpriteRenderer>().SetSprite(engine::SpriteLibrary::Load("shapes/bullet"));
    }
    DrawFrames(state, engine);
    engine::SpriteLibrary::ReleaseAll();
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

/// The real run scene as the first wave begins, before any enemy: ground, ornaments, the player, the HUD with
/// its vignette; plus `state.range(0)` upright sprites of the game's art in view.
void BM_RenderArenaFrameSoftware(benchmark::State& state) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    {
        engine::Engine engine(5u);
        GameLevelScene::Register(engine);
        ProcessOwners::Create(engine.Scenes().KeptScene().CreateObject("DontDestroy"));
        engine.Scenes().LoadScene(GameLevelScene::NAME);
        for (int i = 0; i < ARENA_WARMUP_FRAMES; ++i)
            engine.Step(FRAME);
        engine::Scene* arena = engine.Scenes().GetSceneByName(GameLevelScene::NAME);
        engine::Camera* camera = engine::RenderSystem::Get(engine).MainCamera();
        if (!arena || !camera) {
            state.SkipWithError("the run scene did not load");
            return;
        }
        Scatter(engine, *arena, static_cast<int>(state.range(0)), camera->GetTransform().Position());
        DrawFrames(state, engine);
    }
    engine::SpriteLibrary::ReleaseAll();
}
BENCHMARK(BM_RenderArenaFrameSoftware)->Arg(0)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runner/window_runner.h"

namespace {

constexpr int SPRITES = 300;
constexpr int PROJECTILES = 1000;

/// A busy arena on the software backend at the window's size: 300 units, pickups and ornaments of the game's art
/// and 1,000 turned bullets, all inside the view.
void BM_RenderFrameSoftware(benchmark::State& state) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    engine::Engine engine(7u);
    engine::Scene& scene = engine.Scenes().CreateScene("Bench");
    scene.CreateObject("Camera").AddComponent<engine::Camera>();
    const std::array<const char*, 8> art = {"shapes/player",        "shapes/enemy_chaser", "shapes/enemy_tank",
                                            "shapes/enemy_shooter", "shapes/material",     "shapes/tree",
                                            "shapes/ornament_rock", "shapes/enemy_runner"};
    engine::RandomService& random = engine.GetRandom();
    auto place = [&](const std::string& path, float rotation) {
        engine::SceneObject& object = scene.CreateObject(path);
        object.GetTransform().SetPosition({random.Range(-540.0f, 540.0f), random.Range(-300.0f, 300.0f)});
        object.GetTransform().SetRotation(rotation);
        object.AddComponent<engine::SpriteRenderer>().SetSprite(engine::SpriteLibrary::Load(path));
    };
    for (int i = 0; i < SPRITES; ++i)
        place(art[static_cast<size_t>(i) % art.size()], 0.0f);
    for (int i = 0; i < PROJECTILES; ++i)
        place("shapes/bullet", random.Range(-180.0f, 180.0f));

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
    engine::SpriteLibrary::ReleaseAll();
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/run_arena.h"
#include "core/run/game_manager.h"
#include "core/run/match_state.h"
#include "core/run/player_run_data.h"
#include "core/units/tip_kind.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/runner/window_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scenes/game_level/tip_views.h"
#include "ui/hud/ui_player_attributes.h"
#include "ui/pages/ui_in_game_shop.h"
#include "ui/tips/tip_manager.h"

namespace {

constexpr int ELEMENTS = 200;

/// A canvas of 200 images and 200 texts (CJK, ASCII and markup, each changing every frame) laid out and drawn.
void BuildCanvas(engine::Scene& scene, std::vector<engine::ui::Text*>& texts) {
    engine::SceneObject& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::ui::Canvas>();
    for (int i = 0; i < ELEMENTS; ++i) {
        const float x = static_cast<float>(i % 20) * 56.0f - 530.0f;
        const float y = static_cast<float>(i / 20) * 60.0f - 290.0f;
        engine::SceneObject& panel = root.CreateChild("Panel " + std::to_string(i));
        auto& rect = engine::ui::RectTransform::Of(panel);
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({52.0f, 56.0f});
        auto& image = panel.AddComponent<engine::ui::Image>();
        image.SetType(i % 2 == 0 ? engine::ui::ImageType::SLICED : engine::ui::ImageType::FILLED);
        image.SetFillMethod(engine::ui::FillMethod::RADIAL_360);
        image.SetFillAmount(0.7f);
        engine::SceneObject& label = panel.CreateChild("Label");
        engine::ui::RectTransform::Of(label).Stretch();
        auto& text = label.AddComponent<engine::ui::Text>();
        text.SetFontSize(14);
        texts.push_back(&text);
    }
}

void RunFrames(benchmark::State& state, std::unique_ptr<engine::RenderBackend> backend) {
    engine::Engine engine(7u);
    engine::Scene& scene = engine.Scenes().CreateScene("Bench");
    std::vector<engine::ui::Text*> texts;
    BuildCanvas(scene, texts);
    engine::RenderSystem::Get(engine).SetBackend(std::move(backend));
    int frame = 0;
    for (auto _ : state) {
        // A changing value per text, as a HUD's counters change, forces a fresh layout each frame.
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i]->SetText("生命 <color=red>" + std::to_string(frame + static_cast<int>(i)) + "</color>");
        engine.Step(1.0f / 60.0f);
        ++frame;
    }
}

void BM_UiCanvasNullBackend(benchmark::State& state) {
    RunFrames(state, std::make_unique<engine::NullRenderBackend>());
}
BENCHMARK(BM_UiCanvasNullBackend)->Unit(benchmark::kMillisecond);

void BM_UiCanvasSoftware(benchmark::State& state) {
    std::unique_ptr<engine::SdlRenderBackend> software =
        engine::SdlRenderBackend::CreateSoftware(engine::WindowRunner::WIDTH, engine::WindowRunner::HEIGHT);
    if (!software) {
        state.SkipWithError("no software surface");
        return;
    }
    RunFrames(state, std::move(software));
}
BENCHMARK(BM_UiCanvasSoftware)->Unit(benchmark::kMillisecond);

// The pointer over the same canvas, one frame of pointer events each: standing still it keeps its last hit; moving
// (or pressing, or scrolling) it raycasts every graphic again.
void RunPointer(benchmark::State& state, bool moving) {
    engine::Engine engine(7u);
    engine::Scene& scene = engine.Scenes().CreateScene("Bench");
    std::vector<engine::ui::Text*> texts;
    BuildCanvas(scene, texts);
    engine::ui::EventSystem& events = engine::ui::UISystem::Get().Events();
    float x = 300.0f;
    for (auto _ : state) {
        if (moving) x = x == 300.0f ? 301.0f : 300.0f;
        events.Process({x, 320.0f}, false, false, engine::Vector2::Zero());
    }
    state.counters["raycasts"] = static_cast<double>(events.RaycastCount());
}

void BM_UiPointerStill(benchmark::State& state) {
    RunPointer(state, false);
}
BENCHMARK(BM_UiPointerStill);

void BM_UiPointerMoving(benchmark::State& state) {
    RunPointer(state, true);
}
BENCHMARK(BM_UiPointerMoving);

// The run's tips as the game builds them, kept at 100 health numbers in flight across the screen: each frame the
// ones that ended are shown again, so the tween sequences, the pool, the layout of the changing numbers and the
// world canvas's drawing through the camera all count.
void BM_UiFloatingNumbers(benchmark::State& state) {
    constexpr int NUMBERS = 100;
    engine::Engine engine(7u);
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    engine::Scene& scene = engine.Scenes().CreateScene("Bench");
    TipViews::Register(engine.Templates());
    TipManager& tips = TipViews::Build(scene);
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(320.0f);
    engine::RenderSystem::Get(engine).SetBackend(std::make_unique<engine::NullRenderBackend>());
    engine.Step(1.0f / 60.0f);
    int shown = 0;
    for (auto _ : state) {
        while (tips.LiveTips() < NUMBERS) {
            const engine::Vector2 at{static_cast<float>(shown % 20) * 50.0f - 500.0f,
                                     static_cast<float>(shown / 20 % 10) * 50.0f - 250.0f};
            tips.ShowTip(TipKind::Health, shown % 97 + 1, at, nullptr);
            ++shown;
        }
        engine.Step(1.0f / 60.0f);
    }
    state.counters["tips shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_UiFloatingNumbers)->Unit(benchmark::kMillisecond);

// The run scene's shop open over the quiet arena, with its four offers and the stats panel, drawn in software;
// the materials change every frame, as buying and rerolling change them, so the prices and counts lay out again.
void BM_UiShopOpenSoftware(benchmark::State& state) {
    RunArena arena;
    UIInGameShop* shop = UIInGameShop::Instance();
    PlayerRunData* local = PlayerRunData::GetLocal();
    std::unique_ptr<engine::SdlRenderBackend> software =
        engine::SdlRenderBackend::CreateSoftware(engine::WindowRunner::WIDTH, engine::WindowRunner::HEIGHT);
    if (!shop || !local || !shop->AtrributePage.Get() || !software) {
        state.SkipWithError("no shop, stats panel or software surface");
        return;
    }
    GameManager::SetMatchState(MatchState::Shoping);
    shop->AtrributePage->ShowPage(true);
    local->Materials = 1000;
    shop->ShowShopPage();
    engine::RenderSystem::Get(engine::Engine::Current()).SetBackend(std::move(software));
    arena.Step();
    for (auto _ : state) {
        local->AddMaterials(local->Materials % 2 == 0 ? 1 : -1);
        arena.Step();
    }
    state.counters["offers"] = static_cast<double>(shop->Offers.size());
}
BENCHMARK(BM_UiShopOpenSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

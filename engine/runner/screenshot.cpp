#include "engine/runner/screenshot.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/runner/headless_runner.h"
#include "engine/runner/window_runner.h"

namespace engine {
namespace {

constexpr float DEFAULT_DELTA = 1.0f / 60.0f;

}  // namespace

std::optional<int64_t> Screenshot::RunHeadless(Engine& engine, const RunOptions& options, const std::string& file) {
    const int64_t total = std::max<int64_t>(options.frames.value_or(1), 1);
    // The frames before the pictured one run as any headless run does, without drawing.
    int64_t frames = total > 1 ? HeadlessRunner::Run(engine, RunOptions{total - 1, options.fixedDelta}) : 0;
    std::unique_ptr<SdlRenderBackend> surface =
        SdlRenderBackend::CreateSoftware(WindowRunner::WIDTH, WindowRunner::HEIGHT);
    if (!surface) return std::nullopt;
    RenderSystem& render = RenderSystem::Get(engine);
    render.SetBackend(std::move(surface));
    render.CaptureNextFrame();
    engine.Step(options.fixedDelta.value_or(DEFAULT_DELTA));
    ++frames;
    std::optional<Image> picture = render.TakeCapture();
    render.SetBackend(nullptr);
    if (!picture) {
        Log::Error("screenshot: frame {} could not be read", frames);
        return std::nullopt;
    }
    if (!picture->SavePng(file)) return std::nullopt;
    Log::Info("screenshot: frame {} saved as {}", frames, file);
    return frames;
}

}  // namespace engine

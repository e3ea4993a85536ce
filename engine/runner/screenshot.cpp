/*
 * Draws a single engine frame offscreen and saves it as a PNG. The earlier frames run without a
 * drawing surface; a software one is then attached for the last step and detached again.
 */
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
    // A missing, zero or negative count becomes 1. A count of 10 runs nine frames undrawn and
    // pictures the tenth.
    const int64_t total = std::max<int64_t>(options.frames.value_or(1), 1);
    // The frames before the pictured one run as any headless run does, without drawing.
    const int64_t frames = total > 1 ? HeadlessRunner::Run(engine, RunOptions{total - 1, options.fixedDelta}) : 0;
    // If the engine quits early, one more frame is still stepped for the picture, and the returned
    // count reflects the frames really run.
    if (!StepAndSave(engine, options.fixedDelta.value_or(DEFAULT_DELTA), file)) return std::nullopt;
    return frames + 1;
}

bool Screenshot::StepAndSave(Engine& engine, float delta, const std::string& file) {
    std::unique_ptr<SdlRenderBackend> surface =
        SdlRenderBackend::CreateSoftware(WindowRunner::WIDTH, WindowRunner::HEIGHT);
    if (!surface) return false;
    RenderSystem& render = RenderSystem::Get(engine);
    render.SetBackend(std::move(surface));
    // Requested before the step, since the step produces the frame to capture.
    render.CaptureNextFrame();
    engine.Step(delta);
    std::optional<Image> picture = render.TakeCapture();
    // Detached before the result is checked, so a failed capture or save leaves no software
    // backend behind.
    render.SetBackend(nullptr);
    if (!picture) {
        Log::Error("screenshot: the frame for {} could not be read", file);
        return false;
    }
    if (!picture->SavePng(file)) return false;
    Log::Info("screenshot: saved as {}", file);
    return true;
}

}  // namespace engine

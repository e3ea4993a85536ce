#include "engine/runner/window_runner.h"

#include <SDL.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/runner/frame_clock.h"

namespace engine {
namespace {

// Without vsync (software renderer) the loop would spin; keep it near the display rate.
constexpr float FRAME_PERIOD = 1.0f / 60.0f;

/// Starts the input frame and feeds it the window's events; true when the window was closed.
bool PollWindow() {
    Input::NewFrame();
    bool closed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closed = true;
        }
        Input::Feed(event);
    }
    return closed;
}

/// Hands the window to the render system for the run and takes it back after, so the window closes with it.
class WindowInUse {
public:
    WindowInUse(RenderSystem& render, std::unique_ptr<RenderBackend> window) : m_render(render) {
        m_render.SetBackend(std::move(window));
    }
    ~WindowInUse() { m_render.SetBackend(nullptr); }
    WindowInUse(const WindowInUse&) = delete;
    WindowInUse& operator=(const WindowInUse&) = delete;

private:
    RenderSystem& m_render;
};

}  // namespace

std::optional<int64_t> WindowRunner::Run(Engine& engine, const RunOptions& options, std::string& error,
                                         const std::string& screenshotFile) {
    std::unique_ptr<SdlRenderBackend> window = SdlRenderBackend::OpenWindow("Marrowvale", WIDTH, HEIGHT, error);
    if (!window) return std::nullopt;
    RenderSystem& render = RenderSystem::Get(engine);
    WindowInUse inUse(render, std::move(window));

    FrameClock clock(options.fixedDelta);
    int64_t frames = 0;
    while (!engine.QuitRequested() && (!options.frames || frames < *options.frames)) {
        if (PollWindow()) break;
        if (!options.fixedDelta) clock.WaitForFrameEnd(FRAME_PERIOD);
        // Every frame is kept while a screenshot is wanted: which one is last is known only afterwards.
        if (!screenshotFile.empty()) render.CaptureNextFrame();
        engine.Step(clock.NextDelta());
        ++frames;
    }
    if (!screenshotFile.empty()) {
        if (std::optional<Image> frame = render.TakeCapture()) frame->SavePng(screenshotFile);
    }
    return frames;
}

}  // namespace engine

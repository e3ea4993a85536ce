#include "engine/runner/window_runner.h"

#include <SDL.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/letterbox.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/runner/frame_clock.h"

namespace engine {
namespace {

// Without vsync (software renderer) the loop would spin; keep it near the display rate.
constexpr float FRAME_PERIOD = 1.0f / 60.0f;

/// Starts the input frame and feeds it the window's events; true when the window was closed.
bool PollWindow(SdlRenderBackend& window, Application& application) {
    Input::NewFrame();
    bool closed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closed = true;
        }
        // The desktop's nearest thing to a phone app going to the background and back.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            application.SetPaused(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            application.SetPaused(false);
        }
        if (WindowRunner::IsFullscreenToggle(event)) {
            // The window's business, not the game's: the Return of Alt+Enter presses nothing.
            window.ToggleFullscreen();
            continue;
        }
        Input::Feed(event, Letterbox({WindowRunner::WIDTH, WindowRunner::HEIGHT}, window.WindowSize()));
    }
    return closed;
}

/// Text input (and with it an input method) runs only while a text field asked for it during the last frame.
void SyncTextInput() {
    const bool running = SDL_IsTextInputActive() == SDL_TRUE;
    if (Input::TextInputWanted() == running) return;
    if (running) {
        SDL_StopTextInput();
    } else {
        SDL_StartTextInput();
    }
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

bool WindowRunner::IsFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Scancode key = event.key.keysym.scancode;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    return key == SDL_SCANCODE_F11 || (alt && (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER));
}

std::optional<int64_t> WindowRunner::Run(Engine& engine, const RunOptions& options, std::string& error,
                                         const std::string& screenshotFile) {
    std::unique_ptr<SdlRenderBackend> opened = SdlRenderBackend::OpenWindow("Marrowvale", WIDTH, HEIGHT, error);
    if (!opened) return std::nullopt;
    // Borrowed for this call: the render system keeps the window until `inUse` takes it back below.
    SdlRenderBackend& window = *opened;
    RenderSystem& render = RenderSystem::Get(engine);
    WindowInUse inUse(render, std::move(opened));

    FrameClock clock(options.fixedDelta);
    int64_t frames = 0;
    while (!engine.QuitRequested() && (!options.frames || frames < *options.frames)) {
        if (PollWindow(window, engine.GetApplication())) break;
        if (!options.fixedDelta) clock.WaitForFrameEnd(FRAME_PERIOD);
        // Every frame is kept while a screenshot is wanted: which one is last is known only afterwards.
        if (!screenshotFile.empty()) render.CaptureNextFrame();
        engine.Step(clock.NextDelta());
        SyncTextInput();
        ++frames;
    }
    if (!screenshotFile.empty()) {
        if (std::optional<Image> frame = render.TakeCapture()) frame->SavePng(screenshotFile);
    }
    return frames;
}

}  // namespace engine

#include "engine/runner/window_runner.h"

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/runner/frame_clock.h"

namespace engine {
namespace {

// Without vsync (software renderer) the loop would spin; keep it near the display rate.
constexpr float FRAME_PERIOD = 1.0f / 60.0f;

struct SdlVideo {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~SdlVideo() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};
struct WindowCloser {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererCloser {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

}  // namespace

std::optional<int64_t> WindowRunner::Run(Engine& engine, const RunOptions& options, std::string& error) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return std::nullopt;
    }
    SdlVideo video;
    if (!video.ok) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // With no display SDL falls back to drivers that show nothing; only take them when asked for by name.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display found";
        return std::nullopt;
    }
    std::unique_ptr<SDL_Window, WindowCloser> window(SDL_CreateWindow(
        "Marrowvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, SDL_WINDOW_SHOWN));
    if (!window) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::unique_ptr<SDL_Renderer, RendererCloser> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        error = SDL_GetError();
        return std::nullopt;
    }

    FrameClock clock(options.fixedDelta);
    int64_t frames = 0;
    bool open = true;
    while (open && !engine.QuitRequested() && (!options.frames || frames < *options.frames)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
                open = false;
            }
        }
        if (!open) break;
        if (!options.fixedDelta) clock.WaitForFrameEnd(FRAME_PERIOD);
        engine.Step(clock.NextDelta());
        ++frames;
        SDL_SetRenderDrawColor(renderer.get(), 24, 20, 28, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
    }
    return frames;
}

}  // namespace engine

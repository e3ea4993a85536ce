/*
 * Steps the engine in a loop until it asks to quit or the frame limit is reached; a limit of 0
 * runs nothing.
 */
#include "engine/runner/headless_runner.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/io/web_request.h"
#include "engine/runner/frame_clock.h"

namespace engine {
namespace {
constexpr float REAL_TIME_PERIOD = 1.0f / 60.0f;
}

int64_t HeadlessRunner::Run(Engine& engine, const RunOptions& options) {
    FrameClock clock(options.fixedDelta);
    int64_t frames = 0;
    while (!engine.QuitRequested() && (!options.frames || frames < *options.frames)) {
        if (options.fixedDelta) {
            // A reproducible run waits out the network between frames instead of racing it.
            WebRequest::FinishPendingTransfers();
        } else {
            // Must come before NextDelta, which starts the next period; the first pass has no
            // earlier frame and returns at once.
            clock.WaitForFrameEnd(REAL_TIME_PERIOD);
        }
        Input::NewFrame();
        engine.Step(clock.NextDelta());
        ++frames;
    }
    return frames;
}

}  // namespace engine

/*
 * Answers time queries from the running engine's clock state and changes it only through the two
 * setters and the suspension counter.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
const TimeState& Clock() {
    return Engine::Current().GetTime();
}
}  // namespace

float Time::time() {
    const TimeState& t = Clock();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::deltaTime() {
    const TimeState& t = Clock();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(Clock().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return Clock().unscaledDeltaTime;
}
float Time::timeScale() {
    return Clock().timeScale;
}
void Time::setTimeScale(float scale) {
    Engine::Current().GetTime().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::fixedDeltaTime() {
    return Clock().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float seconds) {
    // Zero and negative steps are ignored, and the previous step stays.
    if (seconds > 0.0f) Engine::Current().GetTime().fixedDeltaTime = seconds;
}
void Time::suspend() {
    ++Engine::Current().GetTime().suspensions;
}
void Time::resume() {
    int& suspensions = Engine::Current().GetTime().suspensions;
    // Suspensions nest: two `suspend` calls need two `resume` calls. An extra `resume` leaves the
    // count at 0, so the next `suspend` still takes effect.
    if (suspensions > 0) --suspensions;
}
bool Time::isSuspended() {
    return Clock().suspensions > 0;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Clock().realtime);
}
int64_t Time::frameCount() {
    return Clock().frameCount;
}

namespace detail {
double GameTimeNow() {
    // Unlike `Time::time()`, this ignores the fixed-step clock and keeps double precision.
    return Clock().time;
}
double RealtimeNow() {
    return Clock().realtime;
}
}  // namespace detail

}  // namespace engine

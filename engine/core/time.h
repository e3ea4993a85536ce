#pragma once

#include <cstdint>

namespace engine {

/// The engine clock of the running engine. Game code reads time only here, never the wall clock.
class Time final {
public:
    /// Game time in seconds since start-up; scaled, stands still at time scale 0.
    static float time();
    /// Seconds of game time this frame (the fixed step inside fixed-step callbacks).
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    /// Real seconds since start-up (the sum of the unscaled frame deltas).
    static float realtimeSinceStartup();
    static int64_t frameCount();
    /// While anything holds the game suspended (an ad over the whole screen, as an app stands still behind one on
    /// a phone), game time and the fixed steps stand still whatever the time scale; real time goes on.
    static void suspend();
    /// Ends one `suspend`.
    static void resume();
    static bool isSuspended();
};

/// The clock's state, owned by the engine and advanced by its frame loop.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    double fixedAccumulator = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    /// A long frame counts as at most this much game time, so a stall does not explode the simulation.
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int suspensions = 0;
    bool inFixedStep = false;
};

}  // namespace engine

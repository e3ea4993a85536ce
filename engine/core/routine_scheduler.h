#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

/// Runs the routines of all components. Internal to the engine: game code uses `Component::StartRoutine`.
class RoutineScheduler final {
public:
    enum class Kind { ROUTINE, INVOKE };

    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine's first part now and keeps it if it waits.
    RoutineHandle Start(Component& owner, std::string_view name, Kind kind, Routine routine);
    void Stop(RoutineHandle handle);
    void Stop(const Component& owner, std::string_view name, Kind kind);
    void StopAll(const Component& owner, Kind kind);
    /// Routines and invokes alike (the owner was disabled or destroyed).
    void StopEverything(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name, Kind kind) const;
    size_t Count() const;

    /// The frame's routine pass: resumes what waits for a time, the next frame or a condition.
    void RunFramePass(int64_t frame);
    /// The end-of-frame pass: resumes what waits for the end of the frame.
    void RunEndOfFramePass(int64_t frame);

private:
    struct State;

    void Resume(State& state);
    bool ShouldResume(const State& state, int64_t frame, bool endOfFrame) const;
    void Finish(State& state);
    void Compact();

    std::vector<std::unique_ptr<State>> m_states;
    uint64_t m_lastId = 0;
    int m_passDepth = 0;
    bool m_inEndOfFramePass = false;
};

}  // namespace engine

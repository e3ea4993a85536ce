#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

/// Resume in the next frame's routine pass.
struct NextFrame {};
/// Resume once `seconds` of game time have passed; stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds;
};
/// Resume once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
};
/// Resume at the end of this frame, after rendering and before destroys and scene loads.
struct WaitForEndOfFrame {};
/// Resume in the first routine pass, from the next frame on, in which `condition` holds.
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine;

namespace detail {

struct ResumeAt {
    double time;
};
struct ResumeAtRealtime {
    double time;
};
struct AwaitChild {
    std::coroutine_handle<> child;
};

using RoutineWait = std::variant<NextFrame, ResumeAt, ResumeAtRealtime, WaitForEndOfFrame, WaitUntil, AwaitChild>;

double GameTimeNow();
double RealtimeNow();

}  // namespace detail

/// A routine: a coroutine started on a component that waits on the awaitables above, or on another
/// `Routine` (which then runs as part of it).
class [[nodiscard]] Routine final {
public:
    struct promise_type {
        detail::RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Suspend(NextFrame{}); }
        std::suspend_always await_transform(WaitForSeconds w) {
            return Suspend(detail::ResumeAt{detail::GameTimeNow() + w.seconds});
        }
        std::suspend_always await_transform(WaitForSecondsRealtime w) {
            return Suspend(detail::ResumeAtRealtime{detail::RealtimeNow() + w.seconds});
        }
        std::suspend_always await_transform(WaitForEndOfFrame w) { return Suspend(w); }
        std::suspend_always await_transform(WaitUntil w) { return Suspend(std::move(w)); }
        std::suspend_always await_transform(Routine child);

    private:
        std::suspend_always Suspend(detail::RoutineWait next) {
            wait = std::move(next);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }

    Handle m_handle;
};

inline std::suspend_always Routine::promise_type::await_transform(Routine child) {
    return Suspend(detail::AwaitChild{child.Release()});
}

/// Names a started routine so it can be stopped; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine

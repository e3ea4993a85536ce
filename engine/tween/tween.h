#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// A handle to a running tween of the current engine's `TweenSystem`. Copies name the same tween; a handle
/// outlives its tween safely (it then reads as inactive and does nothing). A default handle names none.
class Tween final {
public:
    Tween() = default;

    /// Runs `callback` once, in the animation phase of the frame the tween reaches its end; never when it is
    /// killed or its target is destroyed first. Replaces an earlier callback; the callback may start new tweens.
    Tween& OnComplete(std::function<void()> callback);
    /// Stops the tween where it is, without its callback. Nothing happens to a tween that has ended.
    void Kill();
    /// Whether the tween still runs: not complete, not killed and its target alive.
    bool IsActive() const;

private:
    friend class TweenSystem;
    explicit Tween(uint64_t id) : m_id(id) {}

    uint64_t m_id = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class SceneObject;

/// How a looping tween starts each cycle after the first: from its start again, or back the way it came.
enum class LoopType { RESTART, YOYO };

/// A handle to a running tween of the current engine's `TweenSystem`. Copies name the same tween; a handle
/// outlives its tween safely (it then reads as inactive and does nothing). A default handle names none.
class Tween final {
public:
    Tween() = default;

    /// Runs `callback` once, in the animation phase of the frame the tween reaches its end; never when it is
    /// killed or its target is destroyed first. Replaces an earlier callback; the callback may start new tweens.
    Tween& OnComplete(std::function<void()> callback);
    /// Runs `callback` exactly once when the tween ends for any reason: completed (after `OnComplete`), killed,
    /// or its target destroyed. Replaces an earlier callback.
    Tween& OnKill(std::function<void()> callback);
    /// Waits `seconds` before the tween starts moving (and takes its start value). A negative or non-finite delay
    /// is logged and taken as 0.
    Tween& SetDelay(float seconds);
    /// Plays the tween `loops` times in all (-1: until it is killed), each cycle over the full duration; a yoyo
    /// cycle runs backwards through the same ease. Completion comes after the last cycle. Only a free tween that
    /// is in no sequence loops; 0 is taken as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::RESTART);
    /// Counts real time, so a time scale of 0 does not hold it. Inside a sequence the sequence's time counts.
    Tween& SetUnscaledTime(bool unscaled);
    /// Stops the tween where it is, without its completion callback (its kill callback runs). Nothing happens to
    /// a tween that has ended.
    void Kill();
    /// Whether the tween still runs: not complete, not killed and its target alive.
    bool IsActive() const;
    uint64_t Id() const { return m_id; }

private:
    friend class TweenSystem;
    explicit Tween(uint64_t id) : m_id(id) {}

    uint64_t m_id = 0;
};

/// Kills every tween of a component of `object` and every sequence holding one (their kill callbacks run).
void KillTweensOf(const SceneObject& object);

}  // namespace engine

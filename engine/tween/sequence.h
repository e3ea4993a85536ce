#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

/// A timeline of tweens, intervals and callbacks that plays as one: its tweens move only when the sequence
/// reaches them, and take their start value then. It ends when its last step ends, and is killed with every
/// tween still in it when one of its tweens' targets is destroyed. Build it before its first frame.
class Sequence final {
public:
    /// A new, empty sequence of the running engine (it starts at the next frame).
    static Sequence Make();

    /// Places `tween` after everything so far (its own delay counts within the sequence).
    Sequence& Append(Tween tween);
    /// Places `tween` at the start of the step appended last, so both play together.
    Sequence& Join(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& SetDelay(float seconds);
    Sequence& SetUnscaledTime(bool unscaled);
    /// Runs once when the last step has ended; never when killed first.
    Sequence& OnComplete(std::function<void()> callback);
    /// Runs exactly once when the sequence ends for any reason (after `OnComplete` when it completes).
    Sequence& OnKill(std::function<void()> callback);
    /// Stops the sequence and its tweens where they are (their kill callbacks run, no completions).
    void Kill();
    bool IsActive() const;

private:
    explicit Sequence(uint64_t id) : m_id(id) {}

    uint64_t m_id = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class Component;
class SceneObject;

/// The tweens and sequences of one engine, made on first use. In the animation phase of each frame it advances
/// every running one by the frame's scaled time (time scale 0 holds them; unscaled ones take real time), writes
/// its target and ends the finished ones, in the order they were started. One started during the pass (by a
/// callback) first moves in the next frame; one whose target is gone ends, killed.
class TweenSystem final : public System {
public:
    /// Writes the target's value at eased progress `eased` (0 at the start, exactly 1 at the end).
    using Apply = std::function<void(float eased)>;
    /// Called when the tween starts moving: reads the start value and returns how to write the target.
    using Begin = std::function<Apply()>;

    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The running engine's tween system; made and added to the engine when it has none.
    static TweenSystem& Get();
    /// The running engine's tween system, or null when there is no engine or it has none yet.
    static TweenSystem* Find();

    void Animate() override;

    /// Starts a tween of `target` lasting `duration` seconds (0 ends at the next advance; a negative or
    /// non-finite duration is logged and taken as 0). `begin` and what it returns run only while the target lives.
    Tween Start(Component& target, float duration, Ease ease, Begin begin);
    /// A new empty sequence; its id names it for the calls below.
    uint64_t StartSequence();
    /// Places the free, unstarted tween `tween` into `sequence` after its steps (`join`: with its last step).
    bool AddToSequence(uint64_t sequence, uint64_t tween, bool join);
    bool AddIntervalToSequence(uint64_t sequence, float seconds);
    bool AddCallbackToSequence(uint64_t sequence, std::function<void()> callback);

    /// False when nothing running has `id`.
    bool SetOnComplete(uint64_t id, std::function<void()> callback);
    bool SetOnKill(uint64_t id, std::function<void()> callback);
    bool SetDelay(uint64_t id, float seconds);
    bool SetLoops(uint64_t id, int loops, LoopType type);
    bool SetUnscaledTime(uint64_t id, bool unscaled);
    void Kill(uint64_t id);
    /// Kills every tween of a component of `object` and every sequence holding one.
    void KillTweensOf(const SceneObject& object);
    /// Whether `id` still runs (and its target, or every target of a sequence, is alive).
    bool IsActive(uint64_t id) const;

private:
    struct Step {
        double at = 0.0;
        uint64_t tween = 0;              // 0 for a callback
        std::function<void()> callback;  // run once the sequence reaches `at`
        bool done = false;
    };
    struct Running {
        uint64_t id = 0;
        Ref<Component> target;  // none for a sequence
        Ref<SceneObject> owner;
        double duration = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;  // after the delay
        double waited = 0.0;
        Ease ease = Ease::LINEAR;
        int loops = 1;  // -1: until killed
        LoopType loopType = LoopType::RESTART;
        Begin begin;
        Apply apply;
        std::function<void()> onComplete;
        std::function<void()> onKill;
        uint64_t sequence = 0;  // the sequence that steps this tween, 0 when free
        bool isSequence = false;
        std::vector<Step> steps;  // a sequence's, in the order added
        double lastStepAt = 0.0;  // where a joined tween goes
        bool started = false;
        bool unscaled = false;
        bool ended = false;
    };

    void Advance(Running& running, double delta);
    /// Moves `running` (tween or sequence) to `time` after its delay; true when it reached its end.
    bool MoveTo(Running& running, double time);
    bool MoveSequenceTo(Running& sequence, double time);
    bool TargetsAlive(const Running& running) const;
    /// Ends `running` once: its completion (when `completed`), then its kill callback.
    void End(Running& running, bool completed);
    uint64_t Add(std::unique_ptr<Running> running);
    Running* FindRunning(uint64_t id) const;

    // In the order started; ended ones leave at the start of the next pass. Held by pointer so a callback that
    // starts a tween does not move the one being advanced.
    std::vector<std::unique_ptr<Running>> m_running;
    std::unordered_map<uint64_t, Running*> m_byId;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

/// The tweens of one engine, made on first use. In the animation phase of each frame it advances every running
/// tween by the frame's scaled time (time scale 0 holds them all), writes its target and ends the finished ones,
/// in the order they were started. A tween started during the pass (by a completion callback) first moves in the
/// next frame; a tween whose target is gone ends without its callback.
class TweenSystem final : public System {
public:
    /// Writes the target's value at eased progress `eased` (0 at the start, exactly 1 at the end).
    using Apply = std::function<void(Transform& target, float eased)>;

    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The running engine's tween system; made and added to the engine when it has none.
    static TweenSystem& Get();
    /// The running engine's tween system, or null when there is no engine or it has none yet.
    static TweenSystem* Find();

    void Animate() override;

    /// Starts a tween of `target` lasting `duration` seconds of game time (0 ends at the next advance; a negative
    /// or non-finite duration is logged and taken as 0).
    Tween Start(Transform& target, float duration, Ease ease, Apply apply);
    /// False when no running tween has `id`.
    bool SetOnComplete(uint64_t id, std::function<void()> callback);
    void Kill(uint64_t id);
    /// Whether the tween `id` still runs and its target is alive.
    bool IsActive(uint64_t id) const;

private:
    struct Running {
        uint64_t id = 0;
        Ref<Transform> target;
        double duration = 0.0;
        double elapsed = 0.0;
        Ease ease = Ease::LINEAR;
        Apply apply;
        std::function<void()> onComplete;
        bool ended = false;
    };

    void Advance(size_t index, double delta);
    Running* FindRunning(uint64_t id);
    const Running* FindRunning(uint64_t id) const;

    std::vector<Running> m_tweens;  // in the order started; ended ones leave at the start of the next pass
};

}  // namespace engine

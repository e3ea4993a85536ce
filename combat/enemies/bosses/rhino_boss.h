#pragma once

#include "combat/enemies/bosses/boss.h"
#include "engine/core/ref.h"

/// A charging boss that fires a volley every few frames while it charges; from its first phase on, with its
/// second volley.
class RhinoBoss final : public Boss {
public:
    /// Frames between two volleys of a charge.
    static constexpr float SHOT_INTERVAL = 15.0f;

    /// Binds both volleys; the first is fired until the first phase.
    void Init() override;
    void OnUpdate() override;
    void OnStateChange(int index) override;

    AttackBehavior* CurrentChargeShooting() const { return m_currentChargeShooting.Get(); }

    engine::Ref<AttackBehavior> CharginShootProjectilesBehavior;
    engine::Ref<AttackBehavior> CharginShootProjectilesBehavior_2;

private:
    float m_shotCountdown = 0.0f;
    engine::Ref<AttackBehavior> m_currentChargeShooting;
};

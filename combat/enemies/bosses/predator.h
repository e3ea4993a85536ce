#pragma once

#include "combat/enemies/bosses/boss.h"
#include "engine/core/ref.h"

class Pivot;

/// A boss orbited by a ring of blades on a rotating arm, which turns faster from its first phase on.
class Predator final : public Boss {
public:
    /// How much faster the arm turns from the first phase on.
    static constexpr float FIRST_PHASE_ROTATION_FACTOR = 1.25f;

    /// Keeps the arm's authored speed.
    void Awake() override;
    /// The arm back at its authored speed and shown.
    void Init() override;
    void OnUpdate() override;
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;
    void OnStateChange(int index) override;

    engine::Ref<::Pivot> Pivot;

private:
    float m_authoredRotationSpeed = 0.0f;
};

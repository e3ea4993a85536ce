#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class Projectile;

/// A rotating arm carrying orbiting enemy projectiles; its enemy ticks it.
class Pivot final : public engine::Component {
public:
    /// Draws the turning direction once.
    void Start() override;
    void OnUpdate();

    /// Radians a second.
    float RotationSpeed = 0.0f;
    std::vector<engine::Ref<Projectile>> Projectiles;

private:
    float m_direction = 1.0f;
};

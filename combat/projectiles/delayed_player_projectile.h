#pragma once

#include "combat/projectiles/player_projectile.h"

/// A player projectile whose hit box wakes 0 to 3 ticks after launch, so a volley does not land as one hit.
class DelayedPlayerProjectile : public PlayerProjectile {
public:
    static constexpr float MAX_DELAY_TICKS = 3.0f;

    void InitData(engine::Vector2 velocity, engine::Vector2 position, std::string_view templateKey,
                  Entity* owner) override;
    void OnUpdate() override;

private:
    float m_delay = 0.0f;
};

#pragma once

#include <string>

#include "combat/enemies/monster_controller.h"
#include "engine/core/ref.h"

namespace engine {
class Collider2D;
}

class OnTriggerEvent;

/// An enemy that heals every hurt enemy walking into its area, never above that enemy's maximum.
class HealerEnemy final : public MonsterController {
public:
    /// Listens to its area.
    void Init() override;
    void Die(Unit* killer, engine::Vector2 push, bool cleanUp) override;

    /// A collider entered the area: heals the enemy it belongs to; anything else is ignored.
    void OnHealAreaEntered(engine::Collider2D& other);

    std::string HealSound;
    float Heal = 100.0f;
    float HealIncreaseEachWave = 10.0f;
    engine::Ref<::OnTriggerEvent> OnTriggerEvent;
};

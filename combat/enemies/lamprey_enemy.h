#pragma once

#include "combat/enemies/monster_controller.h"
#include "engine/core/ref.h"

class ShootingAttackBehavior;

/// A charging enemy that sprays a volley every `CoolDown` frames of its second, shooting behaviour while it
/// charges.
class LampreyEnemy final : public MonsterController {
public:
    void Init() override;
    void OnFixUpdate() override;

    engine::Ref<ShootingAttackBehavior> CharginShootProjectilesBehavior;

private:
    float m_shotCountdown = 0.0f;
    engine::Ref<ShootingAttackBehavior> m_currentChargeShooting;
};

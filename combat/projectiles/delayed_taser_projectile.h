#pragma once

#include "combat/projectiles/delayed_player_projectile.h"
#include "engine/core/ref.h"

class HitBox;

/// A delayed projectile with the taser's slowing box.
class DelayedTaserProjectile : public DelayedPlayerProjectile {
public:
    void Awake() override;

    engine::Ref<HitBox> SlowHitBox;
};

#pragma once

#include "combat/projectiles/player_projectile.h"
#include "engine/core/ref.h"

class HitBox;

/// A player projectile with a second, harmless box that slows every unit it touches.
class TaserProjectile : public PlayerProjectile {
public:
    /// How much a taser contact slows (a decaying speed change).
    static constexpr float SLOW_AMOUNT = -200.0f;

    void Awake() override;

    /// Makes `slowBox` report contacts only, each slowing the unit touched; shared with the delayed taser.
    static void ArmSlowHitBox(HitBox* slowBox, engine::Object& owner);
    static void OnSlowHit(Unit& unit);

    engine::Ref<HitBox> SlowHitBox;
};

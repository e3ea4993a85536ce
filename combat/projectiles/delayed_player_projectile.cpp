/*
 * Switches the hit box off at launch, draws a random delay and counts it down in `OnUpdate` until
 * the box may be switched on.
 */
#include "combat/projectiles/delayed_player_projectile.h"

#include "combat/hit/hit_box.h"
#include "core/framework/ticks.h"
#include "core/units/unit.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

void DelayedPlayerProjectile::InitData(engine::Vector2 velocityNow, engine::Vector2 position,
                                       std::string_view templateKey, Entity* owner) {
    PlayerProjectile::InitData(velocityNow, position, templateKey, owner);
    DisableHitBox();
    // Drawn anew at each launch, so a reused projectile does not keep an expired delay.
    m_delay = engine::Random::Range(0.0f, MAX_DELAY_TICKS);
}

void DelayedPlayerProjectile::OnUpdate() {
    if (!UpdateEnabled()) return;
    PlayerProjectile::OnUpdate();
    m_delay -= TICKS_PER_SECOND * engine::Time::deltaTime();
    HitBox* hitBox = GetHitBox();
    // The delay goes on falling below 0, so the collider check keeps the box from being enabled
    // again every frame, and a projectile already being disabled is not woken.
    if (m_delay <= 0.0f && hitBox != nullptr && hitBox->ColliderIsDisabled() && !IsBeingDisabled()) {
        EnableHitbox();
    }
}

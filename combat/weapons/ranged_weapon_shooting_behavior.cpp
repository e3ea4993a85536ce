/*
 * Fires the projectiles of a ranged shot in one go, then kicks the sprite back and forth. `Shoot`
 * raises the weapon's shooting flag, spawns through `ShootProjectile` until the count is reached
 * or one is refused, and chains two tweens of the recoil duration; the end of the second lowers
 * the flag.
 */
#include "combat/weapons/ranged_weapon_shooting_behavior.h"

#include "combat/cards/weapon_card.h"
#include "combat/weapons/range_weapon.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/players/player_controller.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

void RangedWeaponShootingBehavior::Init(WeaponBase& weapon) {
    // A weapon of another kind leaves the parent empty, and `Shoot` then does nothing.
    m_parent = dynamic_cast<RangeWeapon*>(&weapon);
    if (engine::SpriteRenderer* sprite = weapon.weaponSprite.Get()) m_animated = sprite->GetTransform();
}

RangeWeapon* RangedWeaponShootingBehavior::Parent() const {
    return m_parent.Get();
}

void RangedWeaponShootingBehavior::Shoot(float /*distance*/) {
    RangeWeapon* parent = m_parent.Get();
    engine::Transform* animated = m_animated.Get();
    if (parent == nullptr || animated == nullptr) return;
    PlayShootingSound(*parent);
    engine::Vector2 start = animated->LocalPosition();
    parent->SetShooting(true);
    float angle = parent->GetTransform().LocalRotation();
    // The count is read again before each projectile: a shot may change the stats.
    for (int i = 0; parent->RangedStats() && i < parent->RangedStats()->NbProjectiles; ++i) {
        // The spread is in radians and the angle in degrees: a spread of 0.1 scatters up to about
        // 5.7 degrees to either side.
        float spread = parent->RangedStats()->ProjectileSpread * engine::DEGREES_PER_RADIAN;
        float degrees = engine::Random::Range(angle - spread, angle + spread);
        // A refused projectile means a full pool: the rest of the shot would be refused as well.
        if (!ShootProjectile(degrees, -engine::Vector2::FromAngle(degrees))) break;
    }
    // Fetched after the loop, since a shot may have changed the stats. Without stats the recoil
    // and its duration are 0, but the tweens that lower the shooting flag are still started.
    const auto& stats = parent->RangedStats();
    float recoil = stats ? static_cast<float>(stats->Recoil) : 0.0f;
    float duration = stats ? stats->RecoilDuration : 0.0f;
    // The tween callbacks run after this call has returned, so they hold references that are
    // looked up again instead of raw pointers.
    engine::Ref<RangeWeapon> weapon = *parent;
    engine::Ref<RangedWeaponShootingBehavior> self = *this;
    DoMoveAnimation(
        {start.x - recoil, start.y}, duration,
        [self, weapon, start, duration] {
            RangedWeaponShootingBehavior* behaviour = self.Get();
            if (behaviour == nullptr) return;
            behaviour->DoMoveAnimation(
                start, duration,
                [weapon] {
                    if (RangeWeapon* done = weapon.Get()) done->SetShooting(false);
                },
                engine::Ease::OUT_EXPO);
        },
        engine::Ease::OUT_EXPO);
}

bool RangedWeaponShootingBehavior::ShootProjectile(float degrees, engine::Vector2 knockbackDirection) {
    RangeWeapon* parent = m_parent.Get();
    // False here also ends the loop in `Shoot`, as a refused spawn does.
    if (parent == nullptr || !parent->RangedStats() || !parent->Muzzle.Get()) return false;
    // A weapon without a card still fires, with no effects passed on.
    const EffectList* effects = parent->Card() ? &parent->Card()->Effects : nullptr;
    Projectile* projectile =
        WeaponStatCalculator::SpawnProjectile(degrees, *parent->RangedStats(), parent->Muzzle.Get()->Position(),
                                              knockbackDirection, false, effects, parent->Owner());
    // Called for a refused spawn too; `OnProjectileShot` ignores null.
    parent->OnProjectileShot(projectile);
    return projectile != nullptr;
}

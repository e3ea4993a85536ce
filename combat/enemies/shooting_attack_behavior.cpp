/*
 * Runs an attack cycle: initial wait, cooldown, range check, wind-up, volley. `OnFixUpdate` starts
 * the animation and sets `Busy`, `Shoot` fires the volley, and `AnimationFinished` draws the next
 * cooldown and clears `Busy`. For each projectile a direction and a spawn point are worked out
 * separately, then `Fire` takes one from the pool and sets it up. Angles are in radians except
 * where the engine calls use degrees.
 */
#include "combat/enemies/shooting_attack_behavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat/projectiles/projectile.h"
#include "combat/projectiles/projectiles_pool.h"
#include "core/framework/game_utils.h"
#include "core/framework/ticks.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEGREES_PER_RADIAN = 180.0f / PI;

engine::Vector2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void ShootingAttackBehavior::Init(Unit& unit) {
    AttackBehavior::Init(unit);
    m_countdown = DrawCooldown(CoolDown, MaxCDRandomization);
    // A reused enemy may have died in mid-attack; a flag left set would block its attacks.
    Busy = false;
    m_initialCountdown = InitialCoolDown;
}

void ShootingAttackBehavior::OnFixUpdate() {
    if (m_initialCountdown > 0) {
        m_initialCountdown = static_cast<int>(
            std::max(static_cast<float>(m_initialCountdown) - TICKS_PER_SECOND * engine::Time::fixedDeltaTime(), 0.0f));
        // The step that brings the wait to 0 returns as well, so the cooldown starts on the next
        // one.
        return;
    }
    if (Busy) return;
    m_countdown = RunDown(m_countdown);
    if (m_countdown > 0.0f) return;
    const std::optional<engine::Vector2> target = TargetPosition();
    if (!target || !GetUnit()) return;
    // Out of range, the finished countdown is not redrawn, so the attack starts on the first step
    // that finds the target in range.
    if (!GameUtils::InRange(engine::Vector2::Distance(UnitPosition(), *target), MinRange, MaxRange, true)) return;
    StartAttackAnimation(AttackAnimSpeed);
    Busy = true;
}

void ShootingAttackBehavior::AnimationFinished(const std::string& stateName) {
    // Freed by the long wind-up too: a shooter left busy would never fire again.
    if (!IsAttackState(stateName)) return;
    m_countdown = DrawCooldown(CoolDown, MaxCDRandomization);
    Busy = false;
}

// Leaves `Busy` and the countdown alone, so `Fly` and `LampreyEnemy` can call it outside the
// normal cycle.
void ShootingAttackBehavior::Shoot() {
    Unit* unit = GetUnit();
    if (!unit) return;
    const engine::Vector2 position = unit->GetTransform().Position();
    const engine::Vector2 aim =
        ShootInUnitDirection ? position + unit->CurrentMovement : TargetPosition().value_or(position);
    const float baseAngle = engine::Vector2::SignedAngle({1.0f, 0.0f}, aim - position) / DEGREES_PER_RADIAN;
    for (int i = 0; i < NumberProjectiles; ++i) {
        const float direction = ProjectileDirection(baseAngle, i);
        // The direction still comes from the line between unit and aim, even when the projectile
        // starts near the target.
        Fire(SpawnProjectilesOnTarget ? SpawnPosition(aim, i) : position, direction);
    }
}

float ShootingAttackBehavior::ProjectileDirection(float baseAngle, int index) const {
    // Later cases replace earlier ones: a random angle within the spread, then `RandomDirection`,
    // then the even fan of `ConstantSpread`.
    float direction = engine::Random::Range(baseAngle - ProjectileSpread, baseAngle + ProjectileSpread);
    if (RandomDirection) direction = engine::Random::Value() * engine::Random::Range(-PI, PI);
    // A lone projectile skips the fan, which would divide by zero. With base 0, spread 0.5 and
    // five projectiles the directions are -0.5, -0.25, 0, 0.25 and 0.5.
    if (ConstantSpread && NumberProjectiles > 1) {
        direction = baseAngle - ProjectileSpread +
                    static_cast<float>(index) * 2.0f * ProjectileSpread / static_cast<float>(NumberProjectiles - 1);
    }
    return direction;
}

engine::Vector2 ShootingAttackBehavior::SpawnPosition(engine::Vector2 aim, int index) const {
    const float spread = static_cast<float>(ProjectileSpawnSpread);
    if (ProjectileSpawnOnlyOnBorders) {
        // Divides the full turn by the count, not the count less one, since 0 and a full turn are
        // the same point. Four projectiles with a spread of 100 stand 50 from the aim, a quarter
        // turn apart.
        const float theta = ConstantSpread
                                ? 2.0f * PI / static_cast<float>(NumberProjectiles) * static_cast<float>(index)
                                : engine::Random::Range(0.0f, 2.0f * PI);
        return aim + OnCircle(theta) * (spread / 2.0f);
    }
    // Applies only off the border: the first projectile lands exactly on the aim and the others
    // scatter in a square around it.
    if (index == 0 && AtleastOneProjectileOnTarget) return aim;
    const float half = spread / 2.0f;
    return aim + engine::Vector2{engine::Random::Range(-half, half), engine::Random::Range(-half, half)};
}

void ShootingAttackBehavior::Fire(engine::Vector2 position, float direction) const {
    ProjectilesPool* pool = ProjectilesPool::Instance();
    Unit* unit = GetUnit();
    if (!pool) {
        engine::Log::Error("{}: no projectile pool; the volley of '{}' is lost", Name(), ProjectileScene);
        return;
    }
    Projectile* projectile = pool->DequeueProjectile(ProjectileScene);
    if (!projectile || !unit) return;
    projectile->InitData(OnCircle(direction) * static_cast<float>(ProjectileSpeed), position, ProjectileScene, unit);
    // `direction` is in radians for the velocity, and the rotation is given in degrees.
    if (RotateProjectile) projectile->GetTransform().SetRotation(direction * DEGREES_PER_RADIAN);
    if (DeleteProjectileOnDeath) unit->AddDeadAction(*projectile, &Projectile::OnEntityDied);
    // With the default values wave 4 gives 1 × 4 + 1 = 5. The cast below drops fractions, so 2.5
    // deals 2.
    const float damage =
        DamageInCreaseEachWave * static_cast<float>(PlayerRunData::CurrentWave) + static_cast<float>(Damage);
    projectile->SetDamage(static_cast<int>(damage), 1.0f, 0.0f, 0.0f, std::nullopt, false);
}

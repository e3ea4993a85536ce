/*
 * Flies a player's shot and spends its stats as it hits. A launch runs InitData, which resets the
 * flight, and then SetEffect, which gives the hit box its effect list. From then on OnUpdate moves
 * the shot and tests its range, while the hit box's events drive the hit and crit handlers. These
 * handlers share WeaponStats and the hit box's damage and effects: crits add bounces or pierces,
 * and hits use them up until none is left and the shot returns to the pool.
 */
#include "combat/projectiles/player_projectile.h"

#include <algorithm>
#include <cmath>

#include "combat/effects/effect.h"
#include "combat/hit/hit_box.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/framework/app_state.h"
#include "core/players/player_controller.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/player_entry.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace {

// Flights outlast the weapon's reach by this much, less while aiming by hand.
constexpr int RANGE_MARGIN = 100;
constexpr int AIMED_RANGE_MARGIN = 50;
constexpr float SPIN_DEGREES_PER_FRAME = 25.0f;
constexpr int UNLIMITED_RANGE = 99999;

// A hit's damage after a pierce or a bounce: never below 1, and 0 stays 0.
int ReducedDamage(int damage, float reduction) {
    if (damage <= 0) return damage;
    // The reduction is a fraction: 0.5 turns 7 into 3.5, which the cast cuts to 3, and turns 1
    // into 0.5, which is lifted back to 1.
    float reduced = static_cast<float>(damage) - reduction * static_cast<float>(damage);
    return static_cast<int>(std::max(1.0f, reduced));
}

}  // namespace

void PlayerProjectile::Awake() {
    Projectile::Awake();
    // Subscribed here and not per flight: InitData clears just OnKilledThins, so these two
    // handlers survive reuse.
    if (HitBox* hitBox = GetHitBox()) {
        hitBox->OnHitSomeThins.Add(*this, &PlayerProjectile::OnHitBoxHit);
        hitBox->OnCriticallyHitThins.Add(*this, &PlayerProjectile::OnProjectileCritHit);
    }
}

void PlayerProjectile::InitData(engine::Vector2 velocityNow, engine::Vector2 position, std::string_view templateKey,
                                Entity* owner) {
    Projectile::InitData(velocityNow, position, templateKey, owner);
    m_spinAngle = 0.0f;
    m_updateEnabled = EnablePhysicsProcess;
    SpawnPosition = position;
    // A reused projectile must not count kills for the weapon that fired it last.
    if (HitBox* hitBox = GetHitBox()) hitBox->OnKilledThins.Clear();
}

void PlayerProjectile::OnUpdate() {
    // Until the flag is set the shot neither moves nor is tested for range or for leaving the
    // screen.
    if (!m_updateEnabled) return;
    Projectile::OnUpdate();
    if (IsBeingDisabled()) return;
    int margin = AppState::Instance().UseAimJoystick ? AIMED_RANGE_MARGIN : RANGE_MARGIN;
    // With maxRange 400 the shot ends past 500, or past 450 with the aim joystick. Without stats
    // the reach is 0, so the first move away from SpawnPosition ends it.
    float reach = WeaponStats ? static_cast<float>(WeaponStats->maxRange + margin) : 0.0f;
    if ((GetTransform().Position() - SpawnPosition).Magnitude() > reach) {
        SetTobeDisabled();
        return;
    }
    if (RotationSpeed != 0) {
        // The angle counts from 0 and is added per tick, whatever the frame time; it replaces the
        // rotation given at launch or by a bounce.
        m_spinAngle += SPIN_DEGREES_PER_FRAME;
        GetTransform().SetLocalRotation(m_spinAngle);
    }
}

void PlayerProjectile::SetEffect(const PlayerRunData* runData, std::shared_ptr<EffectList> effects) {
    HitBox* hitBox = GetHitBox();
    if (hitBox == nullptr) return;
    // The list is never left null, because OnProjectileCritHit dereferences it unchecked.
    hitBox->Effects = effects ? std::move(effects) : std::make_shared<EffectList>();
    hitBox->ProjectilesOnHit =
        runData ? WeaponStatCalculator::ProjectilesOnHitFor(*runData, *hitBox->Effects) : nullptr;
}

void PlayerProjectile::OnProjectileHit(Unit& unit) {
    HitBox* hitBox = GetHitBox();
    if (hitBox == nullptr || !WeaponStats) return;
    // It may not hit this unit again at once, but may come back to earlier ones.
    hitBox->SetIgnoredObjects({engine::Ref<Unit>(unit)});
    // Bounces go first: with Bounce 1 and Piercing 2 the shot bounces, pierces twice and ends on
    // its fourth hit, unless crits add more.
    if (WeaponStats->Bounce > 0) {
        BouncePlayerProjectile(unit);
    } else if (WeaponStats->Piercing > 0) {
        --WeaponStats->Piercing;
        hitBox->Damage = ReducedDamage(hitBox->Damage, WeaponStats->PiercingDmgReduction);
    } else {
        SetTobeDisabled();
    }
    // This also runs for the hit that ended the flight, since SetTobeDisabled leaves the hit box's
    // From in place.
    if (auto* shooter = dynamic_cast<PlayerController*>(hitBox->From.Get())) {
        if (PlayerRunData* runData = shooter->RunData()) runData->TryLifeSteal(*WeaponStats);
    }
}

void PlayerProjectile::BouncePlayerProjectile(Unit& unit) {
    --WeaponStats->Bounce;
    engine::Transform& transform = GetTransform();
    float degrees = static_cast<float>(engine::Random::Range(-180, 180));
    EntitySpawnerManager* spawner = unit.EntitySpawnerRef.Get();
    if (engine::Transform* target = spawner ? spawner->GetRandEnemy(nullptr) : nullptr) {
        degrees = engine::Vector2::SignedAngle({1.0f, 0.0f}, target->Position() - transform.Position());
    }
    float radians = degrees / engine::DEGREES_PER_RADIAN;
    // Only the direction changes, the speed stays: at speed 100 and 90 degrees the velocity
    // becomes about (0, 100).
    velocity = engine::Vector2{std::cos(radians), std::sin(radians)} * velocity.Magnitude();
    transform.SetLocalRotation(degrees);
    // Range is measured from SpawnPosition, which a bounce does not move, so the limit is lifted
    // instead. This changes the shot's own copy of the stats.
    WeaponStats->maxRange = UNLIMITED_RANGE;
    SetKnockbackVector({}, 0.0f);
    if (HitBox* hitBox = GetHitBox()) hitBox->Damage = ReducedDamage(hitBox->Damage, WeaponStats->BounceDmgReduction);
}

void PlayerProjectile::OnProjectileCritHit(Unit& /*unit*/) {
    HitBox* hitBox = GetHitBox();
    if (hitBox == nullptr || !WeaponStats) return;
    EffectList& effects = *hitBox->Effects;
    for (const auto& effect : effects) {
        // The effect's value counts its remaining uses: a value of 2 grants one bounce on each of
        // two crits.
        if (effect->Key == "effect_bounce_on_crit") {
            ++WeaponStats->Bounce;
            --effect->value;
        } else if (effect->Key == "effect_pierce_on_crit") {
            ++WeaponStats->Piercing;
            --effect->value;
        }
    }
    // Spent effects go after the loop, as erasing inside it would invalidate its iterators.
    std::erase_if(effects, [](const std::shared_ptr<Effect>& effect) {
        return (effect->Key == "effect_bounce_on_crit" || effect->Key == "effect_pierce_on_crit") && effect->value <= 0;
    });
}

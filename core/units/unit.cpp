/*
 * Drives a unit through its pooled life: movement and knock-back become velocity, hits and burning
 * ticks lower health, and stats grow with the wave. A touching hit box enters at
 * `OnHurtBoxAreaEntered`, which either sets off explosions or calls `TakeDamage`; burning ticks
 * call `TakeDamage` directly, and it decides whether the unit dies. `Die` raises `UnitDead` at
 * once, or leaves it to the rebirth page, while the base class raises `EntityDead` only after the
 * death animation. `InitCurrentStats` has to fill `MaxStats` before `UpdateStats`, which takes its
 * health from there.
 */
#include "core/units/unit.h"

#include <algorithm>

#include "combat/burning/burning_particles.h"
#include "combat/effects/effect.h"
#include "combat/effects/exploding_effect.h"
#include "combat/enemies/movement_behavior.h"
#include "combat/hit/hit_box.h"
#include "combat/hit/hurt_box.h"
#include "combat/particles/effect_pool_manager.h"
#include "combat/projectiles/projectile.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/audio/audio_manager.h"
#include "core/audio/hit_sound_type.h"
#include "core/content/game_data.h"
#include "core/content/progress_data.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/framework/port.h"
#include "core/players/player_controller.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "core/units/floating_text_port.h"
#include "core/units/local_run_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

constexpr std::string_view HIT_FLASH_ROUTINE = "HitFlashRoutine";
// The tick routine is started and stopped under this one name, so `Init` can end a fire that an
// earlier life left running.
constexpr std::string_view BURNING_TICK_ROUTINE = "BurningTickRoutine";
constexpr float HIT_FLASH_SECONDS = 0.1f;
constexpr float HIT_PITCH_RANDOMNESS = 0.2f;
constexpr float CONTACT_EFFECT_SCALE = 1.0f;
constexpr float BURNING_EFFECT_SCALE = 0.1f;
constexpr float BASE_BURNING_INTERVAL = 0.5f;
constexpr float MIN_BURNING_INTERVAL = 0.1f;
// Share of the knock-back lost each frame.
constexpr float KNOCKBACK_DECAY = 0.1f;
// Per second, toward 0.
constexpr float DECAYING_SPEED_RETURN = 60.0f;
// A slow deeper than this share of the speed resets instead of stacking.
constexpr float DEEP_SLOW_SHARE = 0.8f;
// A slow while already slowed keeps this share.
constexpr float STACKED_SLOW_SHARE = 0.05f;
constexpr std::string_view GOLD_ON_CRIT_KILL = "gold_on_crit_kill";

/// Adds the listener's `OnUnitTookDamage` to the event, the listener resolved at each raise (it may be gone).
template <class Resolve>
void ForwardTookDamage(Unit::TookDamageEvent& event, const Unit& owner, Resolve listener) {
    // The parameter pack passes the report on unchanged, so one helper serves listeners of
    // unrelated types.
    event.Add(owner, [listener](Unit& unit, auto... report) {
        if (auto* resolved = listener()) resolved->OnUnitTookDamage(unit, report...);
    });
}

/// A chance roll that succeeds at most at `percent` % (divided, so 30 % is exactly the float 0.3).
bool RollAtMost(int percent) {
    return engine::Random::Value() <= static_cast<float>(percent) / 100.0f;
}

}  // namespace

// Runs once per pooled object, so the lookups and the two damage listeners belong here; adding the
// listeners in `Init` would repeat every report after a respawn.
void Unit::Awake() {
    Entity::Awake();
    engine::SceneObject& object = GetSceneObject();
    m_rigidbody = object.GetComponentInChildren<engine::Rigidbody2D>(true);
    std::vector<engine::Collider2D*> colliders;
    object.GetComponentsInChildren(colliders, true);
    m_mainCollider = colliders.empty() ? nullptr : colliders.front();
    m_movement = object.GetComponentInChildren<MovementBehavior>(true);
    m_hurtBox = object.GetComponentInChildren<HurtBox>(true);
    if (GameManager* match = GameManager::Instance()) EntitySpawnerRef = match->EntitySpawnerManager;
    m_burningParticles = object.GetComponentInChildren<::BurningParticles>(true);
    // A unit template without its own fire gets a copy of the shared one as a child. If that fails
    // too, burning still deals damage, because every use of the particles checks for null.
    if (!m_burningParticles) {
        const GameData* data = GameData::Instance();
        engine::SceneObject* fire = data ? engine::Instantiate(data->BurningParticles, &GetTransform()) : nullptr;
        if (fire) m_burningParticles = fire->GetComponent<::BurningParticles>();
        if (!m_burningParticles) engine::Log::Error("{}: no burning particles; the unit burns without fire", Name());
    }
    if (MovementBehavior* movement = m_movement.Get()) movement->Init(*this);
    ForwardTookDamage(OnTookDamage, *this, [] { return EffectPoolManager::Instance(); });
    ForwardTookDamage(OnTookDamage, *this, [] { return &Port<FloatingTextPort>::Get(); });
}

// Undoes what the last death and the last fire left behind: colliders, movement and loot are
// switched on again. It does not fill `CurrentStats`; that is the work of `InitCurrentStats`.
void Unit::Init() {
    Entity::Init();
    DecayingSpeed = 0.0f;
    if (HurtBox* hurtBox = m_hurtBox.Get()) hurtBox->EnableCollider();
    SetHintRange(0.0f);
    CanDropLoot = true;
    // The fire of the unit's last life ends with it: no record, no ticks, no particles, no spreading.
    BurningData.reset();
    StopRoutine(BURNING_TICK_ROUTINE);
    if (::BurningParticles* fire = m_burningParticles.Get()) fire->InitData();
    CanMove = true;
    if (engine::Collider2D* collider = m_mainCollider.Get()) collider->SetEnabled(true);
    const int reduction = LocalRunData::OrDefaults().GetInt("burning_cooldown_reduction");
    // Worked out at each spawn, so a changed reduction reaches a unit only at its next one. A
    // reduction of 40 gives (1 - 0.4) * 0.5 = 0.3 seconds between ticks; from 80 upward the floor
    // of 0.1 holds.
    BurningTickInterval =
        std::max(MIN_BURNING_INTERVAL, (1.0f - static_cast<float>(reduction) * 0.01f) * BASE_BURNING_INTERVAL);
    if (!Stats) {
        engine::Log::Error("{}: spawned without stats; no speed offset", Name());
        SpeedOffset = 0;
        return;
    }
    // Gives units of the same kind slightly different speeds: a randomization of 20 shifts this
    // one by between -20 and 20 for its whole life.
    SpeedOffset = engine::Random::Range(-Stats->SpeedRandomization, Stats->SpeedRandomization);
}

void Unit::OnUpdate() {
    if (::BurningParticles* fire = m_burningParticles.Get()) fire->OnUpdate();
    // A unit that cannot move still gets a velocity below, so a dead one keeps sliding from its
    // knock-back.
    CurrentMovement = CanMove ? GetMovement() : engine::Vector2::Zero();
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetVelocity(GetMoveInput() - GetKnockBackValue());
    // Fades after the velocity is set, so the first frame uses the full knock-back: 10 becomes 9,
    // then 8.1.
    Knockback = Knockback + (engine::Vector2::Zero() - Knockback) * KNOCKBACK_DECAY;
    FaceMovementDirection(CurrentMovement);
    // Works for boosts and slows alike: a slow of -30 is gone after half a second.
    if (DecayingSpeed != 0.0f) {
        // Stops at 0 rather than passing it: a leftover of the other sign would never settle and would weaken
        // every later slow.
        const float step = DECAYING_SPEED_RETURN * engine::Time::deltaTime();
        DecayingSpeed =
            DecayingSpeed > 0.0f ? std::max(0.0f, DecayingSpeed - step) : std::min(0.0f, DecayingSpeed + step);
    }
}

void Unit::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    // `Entity::Die` makes the same check but returns nothing, so without this one a second call
    // would report the death again.
    if (IsDead) return;
    Entity::Die(killer, push, cleanUp);
    // Replaces the knock-back that `TakeDamage` has just set with the death push, which has a
    // minimum strength.
    Knockback = push;
    if (engine::Collider2D* collider = m_mainCollider.Get()) collider->SetEnabled(false);
    CanMove = false;
    if (HurtBox* hurtBox = m_hurtBox.Get()) hurtBox->DisableCollider();
    DeactivateBurningSpread();
    ReportDeath(killer);
}

void Unit::ReportDeath(Unit* killer) {
    // With a rebirth left, the local player's death is not final yet, so `UnitDead` is held back
    // inside the callback. Other units, and a local player without rebirths, report at once.
    if (IsLocalPlayer() && PlayerRunData::RebirthsLeft > 0) {
        // The rebirth page runs it only when the player is not revived; either unit may be gone by then.
        GameEvents::RaisePlayerDying([dead = engine::Ref<Unit>(*this), by = engine::Ref<Unit>(killer)] {
            if (Unit* unit = dead.Get()) unit->UnitDead.Raise(*unit, by.Get());
        });
        return;
    }
    UnitDead.Raise(*this, killer);
}

void Unit::DeactivateBurningSpread() {
    if (::BurningParticles* fire = m_burningParticles.Get()) {
        fire->StopEmitting();
        fire->DeactivateSpread();
    }
}

// Settles one hit in a fixed order: dodge, then protection, then armour and critical damage.
// `hitBox` may be null, as for burning ticks; the hit then has no push, no critical chance and no
// killer. The result holds the damage dealt, the health really removed, and 1 for a dodge.
DamageResult Unit::TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies, std::string_view clip,
                              float effectScale, bool /*ignoreInvulnerability*/) {
    if (IsDead) return {0, 0, 0};
    const engine::Vector2 direction = hitBox ? hitBox->Knockback_direction : engine::Vector2::Zero();
    const float amount = hitBox ? hitBox->Knockback_amount : 0.0f;
    const float critChance = hitBox ? hitBox->Crit_chance : 0.0f;
    const float critFactor = hitBox ? hitBox->Crit_damage : 0.0f;

    int dealt = ApplyArmor(damage, armorApplies, false);
    bool dodged = false;
    bool absorbed = false;
    bool crit = false;
    // Stays `DODGE` for a dodged, absorbed or zero-damage hit; a non-empty `clip` overrides the
    // choice below.
    HitSoundType sound = HitSoundType::DODGE;
    // The cap is a percentage while the stat is a fraction: a dodge of 0.8 under a cap of 60
    // succeeds with a chance of 0.6.
    const float dodgeCap = static_cast<float>(LocalRunData::OrDefaults().GetInt("dodge_cap")) * 0.01f;
    if (dodgeable && engine::Random::Value() < std::min(CurrentStats.dodge, dodgeCap)) {
        dodged = true;
        dealt = 0;
    } else if (HitProtection > 0) {
        // One charge absorbs one whole hit, whatever its size. Dodge is rolled first, so a dodged
        // hit costs no charge, while a burning tick, which cannot be dodged, does.
        --HitProtection;
        absorbed = true;
        dealt = 0;
    } else {
        StartRoutine(HIT_FLASH_ROUTINE, HitFlashRoutine());
        if (dealt != 0) {
            // Example with raw damage 10, armour 3 and critical factor 2: a normal hit deals 10 -
            // 3 = 7, a critical one 20 - 3 = 17, not 7 * 2.
            if (engine::Random::Value() < critChance) {
                crit = true;
                if (hitBox) hitBox->CriticallyHitSomething(*this);
                // Armour always applies to the critical damage, which grows from the raw damage.
                dealt = ApplyArmor(GameUtils::ToInt(critFactor * static_cast<float>(damage)), true, true);
                sound = HitSoundType::CRIT;
            } else {
                sound = HitSoundType::HURT;
            }
        }
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayUnitHitSound(clip.empty() ? sound : HitSoundType::CUSTOM, GetTransform().Position(), 0.0f,
                                HIT_PITCH_RANDOMNESS, always_play_hurt_sound, clip, IsLocalPlayer());
    }

    // Has to be taken before health drops: 12 damage on 5 health deals 12 but removes 5.
    const int removed = std::clamp(dealt, 0, std::max(0, CurrentStats.health));
    CurrentStats.health = std::max(0, CurrentStats.health - dealt);
    // Overwrites the earlier knock-back instead of adding to it, so a hit without a hit box clears
    // it.
    Knockback = direction * amount;
    OnHealthUpdate.Raise(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));

    DamageKind kind = DamageKind::NORMAL;
    if (CurrentStats.health <= 0) {
        // The hit box hears of the kill before `Die` runs, so its handlers see a unit at 0 health
        // that is not yet marked dead.
        if (hitBox) hitBox->KilledSomething(*this);
        Die(hitBox ? hitBox->From.Get() : nullptr, direction * std::max(amount, MIN_DEATH_KNOCKBACK_AMOUNT), false);
        if (crit) kind = PayCritKillRewards(hitBox);
    }
    // Raised last because the kind is known only after the critical-kill rewards are rolled;
    // listeners may therefore receive a unit that is already dead.
    OnTookDamage.Raise(*this, dealt, direction, amount, crit, dodged, dodged, absorbed, effectScale, kind);
    return {dealt, removed, dodged ? 1 : 0};
}

// Rolls for one material from the run data's summed percentage and one for each matching effect on
// the hit box, so several can be paid at once. Materials need a real local player; on the fallback
// run data nobody is paid and the kind stays `NORMAL`.
DamageKind Unit::PayCritKillRewards(const HitBox* hitBox) const {
    const PlayerRunData& local = LocalRunData::OrDefaults();
    int materials = 0;
    // The run data sums its "gold_on_crit_kill" effects into one percentage: one roll for all of them.
    if (const int percent = local.GetInt(GOLD_ON_CRIT_KILL); percent > 0 && RollAtMost(percent)) ++materials;
    if (hitBox) {
        for (const std::shared_ptr<Effect>& effect : *hitBox->Effects) {
            if (effect && effect->Key == GOLD_ON_CRIT_KILL && RollAtMost(effect->value)) ++materials;
        }
    }
    DamageKind kind = DamageKind::NORMAL;
    if (PlayerRunData* payee = PlayerRunData::GetLocal(); payee && materials >= 1) {
        payee->AddMaterials(materials);
        kind = DamageKind::GOLD_ON_CRIT_KILL;
    }
    // The heal is rolled separately from the materials and does not change the returned kind. The
    // check for at least 1 matters because `RollAtMost(0)` would still succeed on a roll of
    // exactly 0.
    if (const int heal = local.GetInt("heal_on_crit_kill"); heal >= 1 && RollAtMost(heal))
        GameEvents::RaisePlayerHeal(1);
    return kind;
}

void Unit::SetHintRange(float value) {
    if (engine::SpriteRenderer* body = m_body.Get()) body->SetMaterialFloat(engine::SpriteRenderer::HINT_RANGE, value);
}

engine::Routine Unit::HitFlashRoutine() {
    SetHintRange(1.0f);
    co_await engine::WaitForSeconds{HIT_FLASH_SECONDS};
    SetHintRange(0.0f);
}

void Unit::UpdateStats(float healthFactor, float damageFactor, float speedFactor) {
    CurrentStats.health = MaxStats.health * GameUtils::ToInt(1.0f + healthFactor);
    ScaleCombatStats(damageFactor, speedFactor, 0.0f);
}

int Unit::ApplyArmor(int damage, bool armorApplies, bool /*isCrit*/) {
    // Armour never brings a hit below 1: damage 5 against armour 8 still deals 1. Without armour
    // the damage passes unchanged, zero included.
    return armorApplies ? std::max(1, damage - CurrentStats.armor) : damage;
}

void Unit::FaceMovementDirection(engine::Vector2 movement) {
    // With no sideways movement the last facing is kept, so a unit that stops or walks straight up
    // does not turn.
    if (!mirro_sprite_with_movement || movement.x == 0.0f) return;
    engine::SpriteRenderer* body = m_body.Get();
    engine::SceneObject* holder = body ? body->GetSceneObject().Parent() : nullptr;
    // Flips the sprite's parent, which also mirrors whatever else hangs below it; the scale is set
    // outright, so any other scale on that object is lost.
    if (holder) holder->GetTransform().SetLocalScale({movement.x > 0.0f ? 1.0f : -1.0f, 1.0f});
}

void Unit::OnHurtBoxAreaEntered(HitBox& hitBox) {
    // A unit's own hit box affects it only when it heals.
    if (!hitBox.Active || hitBox.Ignores(*this) || (hitBox.From.Get() == this && !hitBox.is_healing)) return;
    if (hitBox.Deals_damage) {
        Unit* from = hitBox.From.Get();
        bool exploded = false;
        // Every exploding effect rolls for itself, so one contact can set off several explosions.
        // Any explosion replaces the direct hit, and with it the burning roll; the projectiles on
        // hit and `OnHurt` follow either way.
        for (const std::shared_ptr<Effect>& effect : *hitBox.Effects) {
            const auto* exploding = dynamic_cast<const ExplodingEffect*>(effect.get());
            if (!exploding || engine::Random::Value() >= exploding->Chance) continue;
            WeaponStatCalculator::SpawnExplosion(from, *exploding, GetTransform().Position(), hitBox.Damage,
                                                 hitBox.accuracy, hitBox.Crit_chance, hitBox.Crit_damage,
                                                 hitBox.Burning_data, hitBox.is_healing, {});
            exploded = true;
        }
        if (!exploded) {
            TakeDamage(hitBox.Damage, &hitBox, true, true, {}, CONTACT_EFFECT_SCALE, false);
            if (hitBox.Burning_data && engine::Random::Value() < hitBox.Burning_data->Chance && !hitBox.is_healing) {
                ApplyBurning(*hitBox.Burning_data);
            }
        }
        if (const ProjectilesOnHitData* onHit = hitBox.ProjectilesOnHit.get()) SpawnProjectilesOnHit(*onHit, from);
        OnHurt();
    }
    // Also told about boxes that deal no damage, and only after all consequences of the contact
    // have run.
    hitBox.HitSomething(*this);
}

void Unit::SpawnProjectilesOnHit(const ProjectilesOnHitData& onHit, Unit* from) {
    if (!onHit.Stats) {
        engine::Log::Error("{}: projectiles on hit carry no weapon stats; none fired", Name());
        return;
    }
    // Null when the source is gone or is not a player; the projectiles are requested all the same.
    auto* owner = dynamic_cast<PlayerController*>(from);
    for (int i = 0; i < onHit.Count; ++i) {
        Projectile* projectile = WeaponStatCalculator::SpawnProjectileFromUnit(
            owner, *this, *onHit.Stats, onHit.AutoTargetEnemy, EntitySpawnerRef.Get(), 0.0f);
        // The projectiles start at this unit, so it is ignored; otherwise they could hit it right
        // away.
        if (projectile != nullptr) projectile->SetIgnoredObjects({engine::Ref<Unit>(*this)});
    }
}

// Computes from the authored `Stats` each time, never from the current values, so repeated calls
// do not compound. A factor of 0 means unchanged, 0.5 means half as much again.
void Unit::ScaleCombatStats(float damageFactor, float speedFactor, float armorFactor) {
    if (!Stats) {
        engine::Log::Error("{}: no stats to scale", Name());
        return;
    }
    const PlayerRunData& local = LocalRunData::OrDefaults();
    const float wave = static_cast<float>(PlayerRunData::CurrentWave);
    const float endless = PlayerRunData::GetEndlessFactor(-1);
    const float enemyDamage = local.GetTotalStat("enemy_damage");
    const float enemySpeed = static_cast<float>(local.GetInt("enemy_speed"));
    const float speed = static_cast<float>(Stats->Speed);
    // Example: damage 10 with 2 more per wave is 20 in wave 5; an `enemy_damage` of 50 makes it 30
    // when both the factor and the endless part are 0.
    CurrentStats.damage = GameUtils::ToInt((damageFactor + 1.0f) *
                                           (Stats->DamageIncreaseEachWave * wave + static_cast<float>(Stats->Damage)) *
                                           (enemyDamage * 0.01f + 1.0f + endless));
    // The endless part is capped at 1.75, reached at an endless factor of 17.5, so it multiplies
    // speed by at most 2.75.
    CurrentStats.speed = GameUtils::ToInt((speedFactor + 1.0f) * (enemySpeed * 0.01f * speed + speed) *
                                          (std::min(1.75f, endless / 10.0f) + 1.0f));
    CurrentStats.armor = GameUtils::ToInt((armorFactor + 1.0f) *
                                          (Stats->ArmorIncreaseEachWave * wave + static_cast<float>(Stats->Armor)));
    // Maximum health is kept, because `CurrentStats.health` may already be lower after damage.
    MaxStats.CopyFrom(CurrentStats, true);
}

void Unit::InitCurrentStats() {
    if (!Stats) {
        engine::Log::Error("{}: no stats to start from", Name());
        return;
    }
    MaxStats.SetFromUnitStats(*Stats);
    // The type's default stands in when the scaling content is not loaded.
    float healthScaling = EnemyScaling{}.Health;
    if (const ProgressData* progress = ProgressData::Instance()) {
        healthScaling = progress->EnemyScaling.Health;
    } else {
        engine::Log::Error("{}: no enemy scaling content; health scales by {}", Name(), healthScaling);
    }
    const float wave = static_cast<float>(PlayerRunData::CurrentWave);
    const float enemyHealth = LocalRunData::OrDefaults().GetTotalStat("enemy_health");
    // Example: health 20 with 4 more per wave is 40 in wave 5; `enemy_health` 50 and a scaling of
    // 1 make it 60. An endless factor of 0.5 then doubles that to 120.
    const int health = GameUtils::ToInt((Stats->HealthIncreaseEachWave * wave + static_cast<float>(Stats->Health)) *
                                        (enemyHealth * 0.01f + healthScaling));
    const float endless = PlayerRunData::GetEndlessFactor(-1);
    MaxStats.health = GameUtils::ToInt((2.0f * endless + 1.0f) * static_cast<float>(health));
    CurrentStats.CopyFrom(MaxStats, false);
    // Comes after the copy, which would otherwise put the unscaled damage and speed back into
    // `CurrentStats`.
    ScaleCombatStats(0.0f, 0.0f, 0.0f);
}

engine::Vector2 Unit::GetMovement() const {
    // A lock freezes the last direction rather than stopping the unit; stopping it is the job of
    // `CanMove`.
    if (MoveLocked) return CurrentMovement;
    MovementBehavior* movement = m_movement.Get();
    return movement ? movement->GetMovement() : engine::Vector2::Zero();
}

engine::Vector2 Unit::GetMoveInput() const {
    const int speed = CurrentStats.speed + BonusSpeed + SpeedOffset;
    // Only the direction of the movement counts, not its length. The floor at 0 keeps a slow
    // stronger than the speed from driving the unit backwards.
    return CurrentMovement.Normalized() * std::max(0.0f, DecayingSpeed + static_cast<float>(speed));
}

engine::Vector2 Unit::GetKnockBackValue() const {
    const float resistance = Stats ? Stats->knockback_resistance : 0.0f;
    // Resistance is a fraction: 0 multiplies the knock-back by 100, 0.5 by 50, and 1 cancels it.
    return Knockback * (100.0f - 100.0f * resistance);
}

// The value replaces the current one and is never added. On a unit of speed 200, a first -100 sets
// -100 and another right after sets -5; below -160 any call resets to 0.
void Unit::AddDecayingSpeed(float value) {
    if (DecayingSpeed < -DEEP_SLOW_SHARE * static_cast<float>(CurrentStats.speed)) {
        DecayingSpeed = 0.0f;
    } else if (DecayingSpeed < 0.0f) {
        DecayingSpeed = value * STACKED_SLOW_SHARE;
    } else {
        DecayingSpeed = value;
    }
}

void Unit::ApplyBurning(const ::BurningData& record) {
    ::BurningParticles* fire = m_burningParticles.Get();
    if (fire) fire->BurningData = record.CloneBurning();
    if (BurningData) {
        // Has to be compared before the damages are merged, or the stronger record could no longer
        // be told apart and its type would not be taken over.
        if (BurningData->Damage < record.Damage) {
            BurningData->BurningType = record.BurningType;
            if (fire) fire->UpdateColor();
        }
        // Merging keeps the larger value of each field: damage 3 for 5 ticks met by damage 5 for 2
        // ticks becomes damage 5 for 5 ticks. The running routine is left alone, so the tick
        // rhythm does not restart.
        BurningData->Chance = std::max(BurningData->Chance, record.Chance);
        BurningData->Damage = std::max(BurningData->Damage, record.Damage);
        BurningData->Duration = std::max(BurningData->Duration, record.Duration);
        BurningData->Spread = std::max(BurningData->Spread, record.Spread);
    } else {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlayUnitHitSound(HitSoundType::BURN, GetTransform().Position(), 0.0f, HIT_PITCH_RANDOMNESS,
                                    always_play_hurt_sound, {}, false);
        }
        if (fire) fire->StartEmitting();
        // The unit counts down its own copy, so the record on the hit box stays untouched for the
        // next target.
        BurningData = record.CloneBurning();
        StartRoutine(BURNING_TICK_ROUTINE, BurningTickRoutine());
    }
    if (BurningData->Spread > 0 && fire) fire->ActivateSpread();
}

engine::Routine Unit::BurningTickRoutine() {
    while (true) {
        // Waits first, so the first burning damage comes one interval after ignition, not together
        // with the hit that caused it.
        co_await engine::WaitForSeconds{BurningTickInterval};
        OnBurningTimerTimeout();
    }
}

void Unit::OnBurningTimerTimeout() {
    if (!BurningData) return;
    std::string clip;
    if (const AudioManager* audio = AudioManager::Instance(); audio && !audio->burn_sounds.empty()) {
        clip = GameUtils::RandomElement(audio->burn_sounds);
    }
    // Burning skips dodge and armour and names no killer, so a death by fire reaches `UnitDead`
    // with a null killer.
    TakeDamage(GameUtils::ToInt(BurningData->Damage), nullptr, false, false, clip, BURNING_EFFECT_SCALE, false);
    // The hit may have reset the unit.
    if (!BurningData) return;
    // Duration counts ticks, not seconds: 3 at an interval of 0.5 burns at 0.5, 1.0 and 1.5
    // seconds and then goes out.
    BurningData->Duration -= 1;
    if (BurningData->Duration <= 0) {
        StopRoutine(BURNING_TICK_ROUTINE);
        BurningData.reset();
        DeactivateBurningSpread();
    } else if (BurningData->Spread <= 0) {
        if (::BurningParticles* fire = m_burningParticles.Get()) fire->DeactivateSpread();
    }
}

HurtBox* Unit::GetHurtBox() const {
    return m_hurtBox.Get();
}

::BurningParticles* Unit::GetBurningParticles() const {
    return m_burningParticles.Get();
}

engine::Rigidbody2D* Unit::GetRigidbody() const {
    return m_rigidbody.Get();
}

engine::Collider2D* Unit::MainCollider() const {
    return m_mainCollider.Get();
}

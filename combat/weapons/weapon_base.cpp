/*
 * Runs a weapon from equipping to its shots, hits and kills. `WeaponEnable` sets it up for a card
 * and calls `InitWeaponStats`, which fills `m_currentStats` and passes the damage figures to the
 * hit box. Range trigger events keep the list of units in reach; the fixed update aims, counts the
 * cooldown down and calls `Shoot` once `ShouldShoot` agrees. The stroke itself belongs to the
 * shooting behaviour, and while its shooting flag is up the cooldown stands still and no new
 * target is chosen. Hits feed life steal and explosions, kills feed the stat effects.
 */
#include "combat/weapons/weapon_base.h"

#include <algorithm>
#include <cmath>

#include "combat/cards/weapon_card.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/gain_stat_every_killed_enemies_effect.h"
#include "combat/hit/hit_box.h"
#include "combat/weapons/weapon_shooting_behavior.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/game_layers.h"
#include "core/framework/game_utils.h"
#include "core/framework/on_trigger_event.h"
#include "core/framework/ticks.h"
#include "core/players/player_controller.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "core/units/find_in_parents.h"
#include "core/units/unit.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace {

// The cooldown sprite gives way this many ticks before the next shot.
constexpr float COOLDOWN_SPRITE_TICKS = 10.0f;
// Added by the base `GetMaxRange`, so a range of 300 counts as 350 when `ShouldShoot` checks the
// distance; a sweeping melee weapon leaves it out.
constexpr int MAX_RANGE_MARGIN = 50;
// A melee sprite this narrow fires from its origin.
constexpr int NARROW_MELEE_SPRITE = 100;

}  // namespace

// Finds the owner among the parents and connects the weapon's parts. Each part is optional, and
// one that is not set is skipped.
void WeaponBase::Awake() {
    m_Player = FindInParents<PlayerController>(GetSceneObject());
    if (WeaponShootingBehavior* behaviour = ShootingBehavior.Get()) behaviour->Init(*this);
    if (OnTriggerEvent* relay = OnRangeTrigger.Get()) {
        relay->AddTriggerEnterListener(*this, &WeaponBase::OnUnitEnteredRange);
        relay->AddTriggerExitListener(*this, &WeaponBase::OnUnitLeftRange);
    }
    if (HitBox* hitBox = Hitbox.Get()) {
        hitBox->OnKilledThins.Add(*this, &WeaponBase::OnKilledSomething);
        hitBox->OnHitSomeThins.Add(*this, &WeaponBase::OnHitboxHitSomething);
    }
}

void WeaponBase::OnDestroy() {
    // Tracked units can outlive the weapon, so their death events must stop calling it.
    ForgetTrackedUnits();
}

PlayerController* WeaponBase::Owner() const {
    return m_Player.Get();
}

Unit* WeaponBase::Target() const {
    return m_target.Get();
}

void WeaponBase::WeaponEnable(PlayerController& owner, std::shared_ptr<WeaponCard> card) {
    m_Player = owner;
    GetSceneObject().SetActive(true);
    // With PvP on, a bot's hit box and range trigger move to the neutral layers.
    if (owner.IsBotPlayer() && AppState::Instance().PvpEnabled) {
        if (engine::BoxCollider2D* collider = HitBoxCollider.Get()) {
            collider->GetSceneObject().SetLayer(GameLayers::Layer(GameLayers::NEUTRAL_PROJECTILES));
        }
        if (OnTriggerEvent* relay = OnRangeTrigger.Get()) {
            relay->GetSceneObject().SetLayer(GameLayers::Layer(GameLayers::NEUTRAL_WEAPON));
        }
    }
    m_card = std::move(card);
    // Without a card the object is active and has its owner, but sprite, hit box and stats are
    // left as they were.
    if (!m_card) {
        engine::Log::Error("{}: enabled without a weapon card", GetSceneObject().Name());
        return;
    }
    // Kept apart from the renderer's sprite, because the cooldown sprite replaces that one for a
    // time and this one is put back.
    m_normalSprite = m_card->InGameSprite();
    engine::SpriteRenderer* sprite = weaponSprite.Get();
    if (sprite != nullptr) {
        sprite->SetSprite(m_normalSprite);
        engine::Color outline{0.0f, 0.0f, 0.0f, 1.0f};
        // Level 1 keeps the black outline, and so does a missing `GameData`; level 3 asks for the
        // colour of index 2.
        if (m_card->Level() >= 2) {
            if (const GameData* data = GameData::Instance())
                outline = data->GetLevelTextColor(m_card->Level() - 1, 1.0f);
        }
        sprite->SetMaterialColor("_lineColor", outline);
    }
    const auto& muzzles = WeaponStatCalculator::MuzzleParticleIndex();
    auto muzzle = muzzles.find(m_card->ItemName);
    for (size_t i = 0; i < WeaponMuzzleParticles.size(); ++i) {
        engine::ParticleSystem* particles = WeaponMuzzleParticles[i].Get();
        if (particles == nullptr) continue;
        // An item mapped to 2 plays the third particle system and stops the others; an item not in
        // the table stops them all.
        bool chosen = muzzle != muzzles.end() && static_cast<size_t>(muzzle->second) == i;
        if (chosen) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
    // The weapon starts with its hit box off and nothing ignored; a melee stroke switches it on
    // when it strikes.
    DisableHitbox();
    // A virtual call, so a derived weapon refreshes its typed stats pointer here as well.
    InitWeaponStats(owner, true);
    if (m_normalSprite) PlaceMuzzle(*m_normalSprite);
}

// Puts the muzzle on the sprite's middle height. It reads `m_card` without a check, so it must run
// after the card is known to be set.
void WeaponBase::PlaceMuzzle(const engine::Sprite& sprite) {
    engine::Transform* muzzle = Muzzle.Get();
    if (muzzle == nullptr) return;
    const engine::PixelRect& rect = sprite.Rect();
    if (!m_card->IsRangedWeapon() && rect.width <= NARROW_MELEE_SPRITE) {
        muzzle->SetLocalPosition({});
        return;
    }
    float width = static_cast<float>(rect.width);
    float height = static_cast<float>(rect.height);
    // x is half the width and y the middle height measured from the pivot, both turned from pixels
    // into units: 200 by 100 pixels with a pivot y of 0.25 and 100 pixels per unit give {1, 0.25}.
    muzzle->SetLocalPosition(engine::Vector2{width * 0.5f, height * 0.5f - sprite.Pivot().y * height} /
                             sprite.PixelsPerUnit());
}

// Sizes the hit box from the sprite: `sizeFactors` scale its world size and `centreShift` moves
// the box back along x by that share of the width. Without a collider or sprite nothing changes.
void WeaponBase::FitHitBoxCollider(float centreShift, engine::Vector2 sizeFactors) {
    engine::BoxCollider2D* collider = HitBoxCollider.Get();
    if (collider == nullptr || !m_normalSprite) return;
    const engine::Sprite& sprite = *m_normalSprite;
    engine::Vector2 size = sprite.WorldSize();
    engine::Vector2 pivot{sprite.Pivot().x * size.x, sprite.Pivot().y * size.y};
    // The way from the pivot to the sprite's centre, zero for a centred pivot.
    engine::Vector2 centre = size * 0.5f - pivot;
    // A sprite of 2 by 1 with a centred pivot and the melee values 0.2 and {1.2, 0.8} gets the
    // offset −0.4 and the size 2.4 by 0.8.
    collider->SetOffset({centre.x - centreShift * size.x, centre.y});
    collider->SetSize({sizeFactors.x * size.x, sizeFactors.y * size.y});
}

// Computes the stats from the card and the owner's run data and spreads them to the hit box,
// cooldown and range trigger. If either source is missing, the stats computed before stay in
// place.
void WeaponBase::InitWeaponStats(PlayerController& owner, bool resetCooldown) {
    m_Player = owner;
    PlayerRunData* runData = owner.RunData();
    if (runData == nullptr || !m_card || !m_card->Stats) {
        engine::Log::Error("{}: no run data or template stats to compute the weapon from", GetSceneObject().Name());
        return;
    }
    const WeaponCard& card = *m_card;
    // Derived weapons cast this pointer after the base call, so an override has to call the base
    // first.
    m_currentStats = WeaponStatCalculator::ComputeCardStats(*runData, card);
    const ::WeaponStats& stats = *m_currentStats;
    // Stats without a custom sprite clear the cooldown sprite, which turns the swap off in both
    // `Shoot` and `OnFixedUpdate`.
    m_cooldownSprite = stats.CustomOnCooldownSprite.empty()
                           ? nullptr
                           : GameUtils::LoadSprite(stats.CustomOnCooldownSprite, card.ItemName);
    if (HitBox* hitBox = Hitbox.Get()) {
        hitBox->ProjectilesOnHit = WeaponStatCalculator::ProjectilesOnHitFor(*runData, card.Effects);
        hitBox->Effect_scale = stats.effectScale;
        hitBox->SetDamage(stats.damage, stats.accuracy, stats.critChance, stats.critDamage, stats.BurningData,
                          stats.IsHealing);
        // Shared with the card, not copied: the hit box only reads them.
        hitBox->Effects = std::shared_ptr<EffectList>(m_card, &m_card->Effects);
        hitBox->From = &owner;
    }
    // A recompute without a reset keeps the kill count and the cooldown already run down; with
    // one, the first shot waits a full cooldown.
    if (resetCooldown) {
        NumberEnmiesKilledThisWave = 0;
        CurrentCooldown = static_cast<float>(stats.coolDown);
    }
    if (engine::CircleCollider2D* range = RangeCollider.Get()) {
        // The trigger has its own margin, so a tracked unit is not yet a reachable one;
        // `ShouldShoot` still checks the distance.
        range->SetRadius(static_cast<float>(stats.maxRange + RANGE_COLLIDER_MARGIN));
    }
}

int WeaponBase::GetMaxRange() const {
    return m_currentStats ? m_currentStats->maxRange + MAX_RANGE_MARGIN : 0;
}

void WeaponBase::AttachWeapon(engine::Vector2 slot, float angle) {
    engine::Vector2 attach = Attach.Get() ? Attach.Get()->LocalPosition() : engine::Vector2{};
    // Puts the attach point rather than the origin on the slot: slot {10, 0} and attach point {2,
    // 1} give the position {8, −1}.
    GetTransform().SetLocalPosition(slot - attach);
    m_baseAngle = angle;
}

void WeaponBase::UpdateIdleAngle() {
    const PlayerController* owner = m_Player.Get();
    bool faceRight = owner == nullptr || owner->FaceRight;
    // Mirrors the resting angle for an owner who faces left: 30 becomes 150.
    m_idleAngle = faceRight ? m_baseAngle : 180.0f - m_baseAngle;
}

float WeaponBase::LocalAngle() const {
    return engine::WrapDegrees(GetTransform().LocalRotation());
}

void WeaponBase::FlipSpriteByAngle() {
    // A sprite turned into the left half would stand upside down, so it is flipped in y. The melee
    // sweep reads this flip to choose its side.
    if (engine::SpriteRenderer* sprite = weaponSprite.Get()) sprite->SetFlipY(!GameUtils::IsFacingRight(LocalAngle()));
}

void WeaponBase::OnUpdate() {
    FlipSpriteByAngle();
    UpdateIdleAngle();
}

void WeaponBase::OnFixedUpdate() {
    const AppState& app = AppState::Instance();
    engine::Transform& transform = GetTransform();
    if (!app.IsAimJoystickActive()) {
        // During a stroke the weapon follows the target it has; between strokes it picks the
        // nearest one again.
        transform.SetLocalRotation(m_shooting ? GetDirection() : GetDirectionAndCalculateTarget());
    } else if (ShouldRotateManual()) {
        // While the aim stick is active no target search runs, so `m_targetDistance` keeps its
        // last value.
        const MainService* service = MainService::Instance();
        const PlayerUIInput::UIJoystick* aim = service ? service->UIRotationJoystick.Get() : nullptr;
        if (aim != nullptr)
            transform.SetLocalRotation(engine::Vector2::SignedAngle({1.0f, 0.0f}, aim->MoveInput.Normalized()));
    }
    if (!m_shooting) {
        // Counts in ticks and stops at exactly 0, which `ShouldShoot` tests for. As it waits for
        // the stroke to end, the time between shots is stroke plus cooldown.
        CurrentCooldown = std::max(CurrentCooldown - TICKS_PER_SECOND * engine::Time::fixedDeltaTime(), 0.0f);
    }
    engine::SpriteRenderer* sprite = weaponSprite.Get();
    // Swaps back only while the cooldown sprite is the one showing, so any other sprite is left
    // alone.
    if (CurrentCooldown <= COOLDOWN_SPRITE_TICKS && sprite != nullptr && m_cooldownSprite &&
        sprite->GetSprite() == m_cooldownSprite) {
        sprite->SetSprite(m_normalSprite);
    }
    // Comes last so that the shot uses the angle, target distance and cooldown of this step.
    if (ShouldShoot()) Shoot();
}

// Needs a finished cooldown, stats, an owner who may attack in the present move state, and then
// either a living target in range or an active aim stick.
bool WeaponBase::ShouldShoot() const {
    if (CurrentCooldown != 0.0f || !m_currentStats) return false;
    const PlayerController* owner = m_Player.Get();
    if (owner == nullptr) return false;
    const PlayerRunData* runData = owner->RunData();
    int canAttackWhileMoving = runData ? runData->GetInt("can_attack_while_moving") : 0;
    // Unless `can_attack_while_moving` is above 0, the owner has to stand idle to fire.
    if (canAttackWhileMoving <= 0 && owner->CurrentMoveState != MoveState::Idle) return false;
    const Unit* target = m_target.Get();
    // The distance comes from the last target search, and `GetMaxRange` is virtual, so the reach
    // depends on the weapon and its next stroke.
    if (target != nullptr && !target->IsDead &&
        GameUtils::InRange(m_targetDistance, m_currentStats->minRange, GetMaxRange(), true)) {
        return true;
    }
    // With the aim stick active the weapon fires without a target, except while the owner is
    // cleaning up.
    return AppState::Instance().IsAimJoystickActive() && !owner->m_CleaningUp;
}

void WeaponBase::UpdateCurrentSpread() {
    // An accuracy of 0.9 turns the weapon by up to 0.1 radians, about 5.7 degrees, to either side;
    // an accuracy of 1 leaves the aim unchanged.
    float spread = 1.0f - m_currentStats->accuracy;
    m_currentSpread = engine::Random::Range(-spread, spread);
    engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() + m_currentSpread * engine::DEGREES_PER_RADIAN);
}

void WeaponBase::Shoot() {
    // Dereferenced without a check: callers must make sure of the stats, as `ShouldShoot` does.
    const ::WeaponStats& stats = *m_currentStats;
    ++m_shotCount;
    // Must come before the angle is read, so that the knockback follows the scattered direction,
    // as the ranged projectiles do.
    UpdateCurrentSpread();
    float angle = LocalAngle();
    if (HitBox* hitBox = Hitbox.Get()) {
        hitBox->SetKnockBack(-engine::Vector2::FromAngle(angle), static_cast<float>(stats.knockback));
    }
    if (WeaponShootingBehavior* behaviour = ShootingBehavior.Get()) {
        bool aiming = AppState::Instance().IsAimJoystickActive();
        // Manual aim has no measured target, so the full range serves as the distance; a melee
        // sweep takes its reach from it.
        behaviour->Shoot(aiming ? static_cast<float>(stats.maxRange) : m_targetDistance);
    }
    // Every X-th shot waits longer; 0 or below (but −1) would divide by zero and reads as never.
    int every = stats.AdditionalCooldownEveryXShots;
    // With a value of 4, shots 4, 8 and 12 wait longer.
    bool longWait = every > 0 && m_shotCount % every == 0;
    float coolDown = static_cast<float>(stats.coolDown);
    if (longWait) {
        CurrentCooldown = stats.AdditionalCooldownMultiplier * coolDown;
    } else {
        PlayerController* owner = m_Player.Get();
        float weapons = owner ? static_cast<float>(owner->CurrentWeapons().size()) : 1.0f;
        // Weapons of one owner drift apart, more so the more there are: 3 weapons with a cooldown
        // of 40 get a jitter of min(24, 15) = 15, so 25 to 55 ticks. With a cooldown of 10 it is
        // 6, so 4 to 16.
        float jitter = std::min(weapons * coolDown * 0.2f, weapons * 5.0f);
        CurrentCooldown = engine::Random::Range(std::max(1.0f, coolDown - jitter), coolDown + jitter);
        // −1 shows the cooldown sprite after each shot; other values show it only after a long
        // wait.
        if (every != -1) return;
    }
    engine::SpriteRenderer* sprite = weaponSprite.Get();
    if (m_cooldownSprite && sprite != nullptr) sprite->SetSprite(m_cooldownSprite);
}

void WeaponBase::EnableHitbox() {
    if (engine::BoxCollider2D* collider = HitBoxCollider.Get()) collider->SetEnabled(true);
}

void WeaponBase::DisableHitbox() {
    // Forgetting the units already hit lets the next stroke hit them again.
    if (HitBox* hitBox = Hitbox.Get()) hitBox->IgnoredObjects().clear();
    if (engine::BoxCollider2D* collider = HitBoxCollider.Get()) collider->SetEnabled(false);
}

void WeaponBase::DisableWeapon() {
    GetSceneObject().SetActive(false);
}

void WeaponBase::OnUnitEnteredRange(engine::Collider2D& other) {
    Unit* unit = FindInParents<Unit>(other.GetSceneObject());
    if (unit == nullptr) return;
    m_unitsInRange.emplace_back(*unit);
    // A death takes the unit off the list without waiting for it to leave the trigger.
    unit->AddUnitDead(*this, &WeaponBase::OnTrackedUnitDied);
}

void WeaponBase::OnUnitLeftRange(engine::Collider2D& other) {
    Unit* unit = FindInParents<Unit>(other.GetSceneObject());
    if (unit == nullptr) return;
    ForgetUnit(*unit);
    unit->RemoveUnitDead(*this, &WeaponBase::OnTrackedUnitDied);
}

void WeaponBase::OnTrackedUnitDied(Unit& dead, Unit* /*killer*/) {
    ForgetUnit(dead);
}

void WeaponBase::ForgetUnit(const Unit& unit) {
    // One entry only: a unit with two colliders in range is listed twice.
    auto found = std::find_if(m_unitsInRange.begin(), m_unitsInRange.end(),
                              [&](const engine::Ref<Unit>& entry) { return entry.Get() == &unit; });
    if (found != m_unitsInRange.end()) m_unitsInRange.erase(found);
    // Cleared at once, so the weapon does not go on aiming at a unit that died or left.
    if (m_target.Get() == &unit) m_target = nullptr;
}

void WeaponBase::ForgetTrackedUnits() {
    for (const engine::Ref<Unit>& entry : m_unitsInRange) {
        // A unit that no longer exists reads as null and has no handler to remove.
        if (Unit* unit = entry.Get()) unit->RemoveUnitDead(*this, &WeaponBase::OnTrackedUnitDied);
    }
    m_unitsInRange.clear();
    m_target = nullptr;
}

// Scans the tracked units for the closest and stores its distance for `ShouldShoot` and `Shoot`.
// At equal distance the one listed first wins; with none left the distance is 0.
Unit* WeaponBase::FindNearestTarget() {
    engine::Vector2 position = GetTransform().Position();
    Unit* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const engine::Ref<Unit>& entry : m_unitsInRange) {
        Unit* unit = entry.Get();
        if (unit == nullptr) continue;
        float distance = engine::Vector2::Distance(unit->GetTransform().Position(), position);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    m_targetDistance = nearest ? nearestDistance : 0.0f;
    return nearest;
}

float WeaponBase::GetDirectionAndCalculateTarget() {
    // An empty list skips the search and leaves the target as it is; without a target the weapon
    // turns to its resting angle.
    if (!m_unitsInRange.empty()) m_target = FindNearestTarget();
    if (const Unit* target = m_target.Get()) {
        return engine::Vector2::SignedAngle({1.0f, 0.0f},
                                            target->GetTransform().Position() - GetTransform().Position());
    }
    return m_shooting ? LocalAngle() : m_idleAngle;
}

float WeaponBase::GetDirection() {
    const Unit* target = m_target.Get();
    // If the target is lost in the middle of a stroke, the weapon holds its angle until the stroke
    // ends instead of swinging to another unit.
    if (target == nullptr || target->IsDead) return m_shooting ? LocalAngle() : GetDirectionAndCalculateTarget();
    return engine::Vector2::SignedAngle({1.0f, 0.0f}, target->GetTransform().Position() - GetTransform().Position());
}

void WeaponBase::OnHitboxHitSomething(Unit& unit) {
    PlayerController* owner = m_Player.Get();
    if (owner == nullptr || !m_currentStats) return;
    // Life steal is tried on each hit, before the hit box and card are checked, so it does not
    // depend on effects.
    if (PlayerRunData* runData = owner->RunData()) runData->TryLifeSteal(*m_currentStats);
    HitBox* hitBox = Hitbox.Get();
    if (hitBox == nullptr) return;
    // One stroke touches each unit once.
    hitBox->IgnoredObjects().emplace_back(unit);
    if (!m_card) return;
    for (const auto& effect : m_card->Effects) {
        auto exploding = std::dynamic_pointer_cast<ExplodingEffect>(effect);
        // A chance of 0.25 lets about one hit in four explode; a chance of 0 never does, since a
        // roll of 0 is skipped too.
        if (!exploding || engine::Random::Range(0.0f, 1.0f) >= exploding->Chance) continue;
        // The explosion takes its damage figures from the hit box, as `InitWeaponStats` set them
        // there.
        WeaponStatCalculator::SpawnExplosion(owner, *exploding, unit.GetTransform().Position(), hitBox->Damage,
                                             hitBox->accuracy, hitBox->Crit_chance, hitBox->Crit_damage,
                                             hitBox->Burning_data, hitBox->is_healing, {engine::Ref<Unit>(unit)});
    }
}

void WeaponBase::OnKilledSomething(Unit& /*unit*/) {
    // Counted before the effects run, so this kill is included.
    ++NumberEnmiesKilledThisWave;
    PlayerController* owner = m_Player.Get();
    PlayerRunData* runData = owner ? owner->RunData() : nullptr;
    if (runData == nullptr || !m_card) return;
    for (const auto& effect : m_card->Effects) {
        auto gain = std::dynamic_pointer_cast<GainStatEveryKilledEnemiesEffect>(effect);
        // With a value of 5 the 5th, 10th and 15th kill add the stat. The test for a value above 0
        // comes first because the remainder by 0 is undefined.
        if (gain && gain->value > 0 && NumberEnmiesKilledThisWave % gain->value == 0) {
            runData->AddStat(gain->Stat, gain->StatNumber);
        }
    }
}

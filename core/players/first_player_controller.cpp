#include "core/players/first_player_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat/cards/weapon_card.h"
#include "combat/effects/alien_eyes_effect.h"
#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/hit/hit_box.h"
#include "combat/hit/hurt_box.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/appearance_data.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/framework/port.h"
#include "core/players/player_hud_port.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "core/units/floating_text_port.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"

namespace {

constexpr float SOUND_PITCH_RANDOMNESS = 0.1f;

bool HasEntries(const PlayerRunData& data, std::string_view key) {
    std::shared_ptr<EffectList> list = data.GetContainer<EffectList>(key);
    return list && !list->empty();
}

/// The first entry of the list under `key` as a T; none (logged when it is of another kind) otherwise.
template <class T>
std::shared_ptr<T> FirstEntry(const PlayerRunData& data, std::string_view key) {
    std::shared_ptr<EffectList> list = data.GetContainer<EffectList>(key);
    if (!list || list->empty()) return nullptr;
    auto entry = std::dynamic_pointer_cast<T>(list->front());
    if (!entry) engine::Log::Error("FirstPlayerController: the first entry of \"{}\" is of the wrong kind", key);
    return entry;
}

}  // namespace

engine::Animator* FirstPlayerController::WalkAnimator() const {
    return PlayerAnimator();
}

void FirstPlayerController::Awake() {
    Unit::Awake();
    Vitality.RegenInterval = PlayerVitality::DEFAULT_REGEN_INTERVAL;
    FaceRight = true;
    OnHealthUpdate.Add(*this, &FirstPlayerController::UpdateHealthBar);
    GameEvents::OnPlayerHeal.Add(*this, &FirstPlayerController::OnHealingEffect);
    GameEvents::OnPlayerLifeSteal.Add(*this, [this](int amount) { Vitality.OnLifeSteal(amount); });
    HandleStepSounds(PlayerAnimator());
}

void FirstPlayerController::Start() {
    ListenToPickupAreas();
}

void FirstPlayerController::OnDestroy() {
    // The events are class-wide and outlive every scene: a destroyed player must not stay listed there.
    GameEvents::OnPlayerHeal.RemoveAll(*this);
    GameEvents::OnPlayerLifeSteal.RemoveAll(*this);
    StopListeningToPickupAreas();
    Unit::OnDestroy();
}

void FirstPlayerController::Init() {
    PlayerController::Init();
    m_CleaningUp = false;
    CanMove = true;
    Vitality.Reset();
    SetHintRange(0.0f);
    if (HurtBox* hurtBox = GetHurtBox()) hurtBox->EnableCollider();
    PlayerRunData* data = RequireRunData("Init");
    if (!data) return;
    SetPickRange();
    HitProtection = data->GetInt("hit_protection");
    Vitality.UpdateRegeneration(*data);
    // The explosion stats are worked out by `ApplyItemEffect`'s stat update below, before anything reads them.
    // Stopped first: a wave entered twice without its clean-up must not run them twice.
    if (data->GetTotalStat("lose_hp_per_second") > 0.0f) {
        StopRoutine(HP_LOSS_ROUTINE);
        StartRoutine(HP_LOSS_ROUTINE, HpLossRoutine());
    }
    if (HasEntries(*data, "alien_eyes")) {
        StopRoutine(ALIEN_EYES_ROUTINE);
        StartRoutine(ALIEN_EYES_ROUTINE, AlienEyesRoutine());
    }
    ApplyItemEffect();
    float maxHealth = static_cast<float>(MaxStats.health);
    CurrentStats.health = static_cast<int>(std::max(1.0f, PercentOf(data->GetTotalStat("hp_start_wave"), maxHealth)));
    int nextWaveShare = data->GetInt("hp_start_next_wave");
    if (nextWaveShare != 100) {
        CurrentStats.health = static_cast<int>(std::max(1.0f, PercentOf(static_cast<float>(nextWaveShare), maxHealth)));
        data->SetInt("hp_start_next_wave", 100);
    }
    AddTempStats(*data, "stats_next_wave");
    if (std::shared_ptr<EffectList> nextWave = data->GetContainer<EffectList>("stats_next_wave")) nextWave->clear();
    Vitality.RefreshRegeneration();
    UpdateHealthBar(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
}

void FirstPlayerController::PrepareExplosionStats() {
    PlayerRunData* data = RequireRunData("PrepareExplosionStats");
    if (!data) return;
    std::shared_ptr<ItemExplodingEffect> effect = FirstEntry<ItemExplodingEffect>(*data, "explode_on_hit");
    if (!effect) return;
    ExplosionStats = WeaponStatCalculator::ComputeExplosionStats(*data, effect->WeaponStats.get());
}

void FirstPlayerController::UpdatePlayerStats() {
    PlayerRunData* data = RequireRunData("UpdatePlayerStats");
    if (!data) return;
    if (HasEntries(*data, "explode_on_hit")) PrepareExplosionStats();
    SetMaxStats([data](std::string_view key) { return data->GetTotalStat(key); });
    Vitality.RefreshRegeneration();
}

void FirstPlayerController::UpdateHealthBar(float current, float max) {
    PlayerHudPort& hud = Port<PlayerHudPort>::Get();
    hud.UpdateFromHp(current, max);
    OnLifeBarUpdate.Raise(current, max);
    hud.UpdateHealth(current, max);
}

void FirstPlayerController::OnUpdate() {
    if (IsDead) return;
    PlayerController::OnUpdate();
    engine::Vector2 movement = CanMove ? GetMovement() : engine::Vector2::Zero();
    FaceMovementDirection(movement);
    // By index: a weapon's tick may end in a stat change, and the list must survive whatever that does.
    for (size_t i = 0; i < m_currentWeapons.size(); ++i) {
        if (WeaponBase* weapon = m_currentWeapons[i].Get()) weapon->OnUpdate();
    }
}

void FirstPlayerController::OnFixUpdate() {
    if (GameManager::MatchState() != MatchState::Playing) return;
    for (size_t i = 0; i < m_currentWeapons.size(); ++i) {
        if (WeaponBase* weapon = m_currentWeapons[i].Get()) weapon->OnFixedUpdate();
    }
}

void FirstPlayerController::FaceMovementDirection(engine::Vector2 movement) {
    const bool playing = GameManager::MatchState() == MatchState::Playing;
    const bool moving = ShowMovement(movement, playing);
    if (playing) {
        if (moving) {
            OnMovingTimerTimeout();
        } else {
            OnNotMovingTimerTimeout();
        }
    }
    if (engine::Rigidbody2D* body = GetRigidbody()) {
        body->SetVelocity(movement * static_cast<float>(std::max(0, CurrentStats.speed)));
    }
}

void FirstPlayerController::OnAttractAreaEnter(engine::Collider2D& other) {
    PickupBase* pickup = PickupOf(other);
    if (!pickup) return;
    if (pickup->PickupType != DropType::Gold && CurrentStats.health >= MaxStats.health) {
        HeldPickups.emplace_back(*pickup);
    } else {
        pickup->AttractedBy = GetTransform();
    }
}

int FirstPlayerController::ApplyArmor(int damage, bool armorApplies, bool /*isCrit*/) {
    if (!armorApplies) return damage;
    float factor = PlayerRunData::GetArmorFactor(CurrentStats.armor);
    return GameUtils::ToInt(std::max(1.0f, factor * static_cast<float>(damage)));
}

DamageResult FirstPlayerController::TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies,
                                               std::string_view clip, float effectScale, bool ignoreInvulnerability) {
    if (GameManager::MatchState() != MatchState::Playing) return {0, 0, 0};
    if (hitBox && hitBox->is_healing) {
        OnHealingEffect(damage, false);
        return {0, 0, 0};
    }
    if (Vitality.Invulnerable && !ignoreInvulnerability) return {0, 0, 0};
    DamageResult result = Unit::TakeDamage(damage, hitBox, dodgeable, armorApplies, clip, effectScale, false);
    PlayerRunData* data = RunData();
    if (result[2] > 0 && data) OnDodged(*data, hitBox);
    if (result[1] > 0) ReleaseHeldPickups();
    if (dodgeable) {
        if (HurtBox* hurtBox = GetHurtBox()) hurtBox->DisableCollider();
        Vitality.StartInvincibility(Vitality.GetInvulnerabilityTime(result[1]));
    }
    if (result[1] <= 0 || !data) return result;
    if (std::shared_ptr<ExplodingEffect> explosion = FirstEntry<ExplodingEffect>(*data, "explode_on_hit")) {
        if (!ExplosionStats) PrepareExplosionStats();
        if (ExplosionStats) {
            WeaponStatCalculator::SpawnExplosion(this, *explosion, GetTransform().Position(), ExplosionStats->damage,
                                                 ExplosionStats->accuracy, ExplosionStats->critChance,
                                                 ExplosionStats->critDamage, ExplosionStats->BurningData, false, {});
        }
    }
    AddTempStats(*data, "temp_stats_on_hit");
    Vitality.RefreshRegeneration();
    return result;
}

void FirstPlayerController::OnDodged(const PlayerRunData& data, HitBox* hitBox) {
    Unit* attacker = hitBox ? hitBox->From.Get() : nullptr;
    if (attacker && !attacker->IsDead && HasEntries(data, "dmg_on_dodge")) {
        // A total of 0 (no roll succeeded) is not sent: armour would turn it into 1 damage.
        int total = RollChanceDamage(data, "dmg_on_dodge");
        if (total > 0) attacker->TakeDamage(total, nullptr, true, true, {}, 1.0f, false);
    }
    std::shared_ptr<EffectList> heals = data.GetContainer<EffectList>("heal_on_dodge");
    if (!heals || heals->empty()) return;
    int healed = 0;
    for (const std::shared_ptr<Effect>& effect : *heals) {
        const auto* chance = dynamic_cast<const ChanceStatDamageEffect*>(effect.get());
        if (!chance) {
            engine::Log::Warning("{}: an entry of \"heal_on_dodge\" is no chance effect; skipped", Name());
            continue;
        }
        if (engine::Random::Chance(static_cast<float>(chance->Chance) * 0.01f)) healed += chance->value;
    }
    OnHealingEffect(healed, false);
}

void FirstPlayerController::OnHealingEffect(int amount, bool ignoreTorture) {
    amount = std::min(amount, MaxStats.health - CurrentStats.health);
    int healed = Heal(amount, ignoreTorture);
    if (healed <= 0) return;
    float interval = Vitality.RegenInterval;
    float volume = interval < 1.0f ? -0.2f : (interval < 2.5f ? -0.1f : 0.0f);
    PlaySound(HpRegenSounds, volume, SOUND_PITCH_RANDOMNESS);
    UpdateHealthBar(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
    Port<FloatingTextPort>::Get().ShowTip(TipKind::Health, healed, GetTransform().Position(), this);
    HandleStatDamages("dmg_when_heal");
}

engine::Routine FirstPlayerController::HpLossRoutine() {
    while (true) {
        co_await engine::WaitForSeconds{1.0f};
        PlayerRunData* data = RunData();
        if (!data) co_return;
        TakeDamage(static_cast<int>(data->GetTotalStat("lose_hp_per_second")), nullptr, false, false, {}, 1.0f, true);
    }
}

engine::Routine FirstPlayerController::AlienEyesRoutine() {
    while (true) {
        co_await engine::WaitForSeconds{static_cast<float>(AlienEyesEffect::ALIEN_EYES_CD)};
        PlayerRunData* data = RunData();
        if (!data) co_return;
        std::shared_ptr<EffectList> list = data->GetContainer<EffectList>("alien_eyes");
        std::shared_ptr<ProjectileEffect> first = FirstEntry<ProjectileEffect>(*data, "alien_eyes");
        if (!first) continue;
        std::shared_ptr<RangedWeaponStats> stats =
            WeaponStatCalculator::ComputeRangedWeaponStats(*data, first->WeaponStats.get(), 0, nullptr, nullptr, false);
        PlaySound(AlienSounds, 0.0f, SOUND_PITCH_RANDOMNESS);
        std::vector<bool> autoTargets;
        for (const std::shared_ptr<Effect>& effect : *list) {
            const auto* eyes = dynamic_cast<const ProjectileEffect*>(effect.get());
            if (!eyes) continue;
            autoTargets.insert(autoTargets.end(), static_cast<size_t>(std::max(0, eyes->value)), eyes->AutoTargetEnemy);
        }
        float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(std::max<size_t>(1, autoTargets.size()));
        for (size_t i = 0; i < autoTargets.size(); ++i) {
            WeaponStatCalculator::SpawnProjectileFromUnit(this, *this, *stats, autoTargets[i], EntitySpawnerRef.Get(),
                                                          step * static_cast<float>(i));
        }
    }
}

void FirstPlayerController::CleanUp() {
    m_CleaningUp = true;
    SetWalking(false);
    CanMove = false;
    CurrentMovement = engine::Vector2::Zero();
    FaceMovementDirection(engine::Vector2::Zero());
    HeldPickups.clear();
    StopAllRoutines();
    SetHintRange(0.0f);
}

void FirstPlayerController::Rebirth() {
    IsDead = false;
    if (engine::Collider2D* collider = MainCollider()) collider->SetEnabled(true);
    Vitality.ResetAfterDeath();
    if (HurtBox* hurtBox = GetHurtBox()) hurtBox->EnableCollider();
    CanMove = true;
    CurrentStats.CopyFrom(MaxStats, false);
    CurrentMovement = engine::Vector2::Zero();
    GetTransform().SetPosition(engine::Vector2::Zero());
    if (engine::Animator* animator = PlayerAnimator()) animator->Play("idle");
    SetHintRange(0.0f);
    Knockback = engine::Vector2::Zero();
    UpdateHealthBar(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
    Vitality.StartInvincibility(REBIRTH_INVULNERABILITY);
}

engine::Animator* FirstPlayerController::PlayerAnimator() const {
    const ::PlayerReferences* references = PlayerReferences.Get();
    return references ? references->Animator.Get() : nullptr;
}

/*
 * Turns entries of the run data's lists into damage, healing and projectiles. StartRoutines sets
 * off two routines that run on the player and look the run data up again after each wait, while
 * the dodge and explosion reactions do their work once per call. Healing goes back through the
 * player's OnHealingEffect and the steady loss through its TakeDamage, so the rules there hold
 * here too.
 */
#include "core/players/player_item_reactions.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "combat/effects/alien_eyes_effect.h"
#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/projectile_effect.h"
#include "combat/hit/hit_box.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "combat/weapons/weapon_stats.h"
#include "core/players/player_controller.h"
#include "core/run/entity_spawner_manager.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace {

constexpr float ALIEN_SOUND_PITCH_RANDOMNESS = 0.1f;

}  // namespace

bool PlayerItemReactions::HasEntries(const PlayerRunData& data, std::string_view key) {
    std::shared_ptr<EffectList> list = data.GetContainer<EffectList>(key);
    return list && !list->empty();
}

void PlayerItemReactions::StartRoutines(const PlayerRunData& data) {
    // Stopped first: a wave entered twice without its clean-up must not run them twice.
    if (m_player.ReadStat("lose_hp_per_second") > 0.0f) {
        m_player.StopRoutine(HP_LOSS_ROUTINE);
        m_player.StartRoutine(HP_LOSS_ROUTINE, HpLossRoutine());
    }
    if (HasEntries(data, "alien_eyes")) {
        m_player.StopRoutine(ALIEN_EYES_ROUTINE);
        m_player.StartRoutine(ALIEN_EYES_ROUTINE, AlienEyesRoutine());
    }
}

void PlayerItemReactions::OnDodged(const PlayerRunData& data, HitBox* hitBox) {
    // With no hit box, or one without an owner, nobody is struck back, but the healing below still
    // takes its rolls.
    Unit* attacker = hitBox ? hitBox->From.Get() : nullptr;
    if (attacker && !attacker->IsDead && HasEntries(data, "dmg_on_dodge")) {
        // A total of 0 (no roll succeeded) is not sent: armour would turn it into 1 damage.
        int total = m_player.RollChanceDamage(data, "dmg_on_dodge");
        if (total > 0) attacker->TakeDamage(total, nullptr, true, true, {}, 1.0f, false);
    }
    std::shared_ptr<EffectList> heals = data.GetContainer<EffectList>("heal_on_dodge");
    if (!heals || heals->empty()) return;
    int healed = 0;
    for (const std::shared_ptr<Effect>& effect : *heals) {
        const auto* chance = dynamic_cast<const ChanceStatDamageEffect*>(effect.get());
        if (!chance) {
            engine::Log::Warning("{}: an entry of \"heal_on_dodge\" is no chance effect; skipped", m_player.Name());
            continue;
        }
        // Each entry rolls on its own, its chance given in percent: with 50 for 3 health and 20
        // for 5, one dodge heals 0, 3, 5 or 8.
        if (engine::Random::Chance(static_cast<float>(chance->Chance) * 0.01f)) healed += chance->value;
    }
    m_player.OnHealingEffect(healed, false);
}

void PlayerItemReactions::ExplodeOnHit(const PlayerRunData& data) {
    std::shared_ptr<ExplodingEffect> explosion = FirstEntry<ExplodingEffect>(data, "explode_on_hit");
    if (!explosion) return;
    // Built on first need; the pointer is checked again below because the preparation may leave
    // none.
    if (!m_player.ExplosionStats) m_player.PrepareExplosionStats();
    const WeaponStats* stats = m_player.ExplosionStats.get();
    if (!stats) return;
    WeaponStatCalculator::SpawnExplosion(&m_player, *explosion, m_player.GetTransform().Position(), stats->damage,
                                         stats->accuracy, stats->critChance, stats->critDamage, stats->BurningData,
                                         false, {});
}

engine::Routine PlayerItemReactions::HpLossRoutine() {
    while (true) {
        co_await engine::WaitForSeconds{1.0f};
        if (!m_player.RunData()) co_return;
        // Read at every tick, so a stat changed during the wave counts from the next loss. The
        // fraction is cut off: 2.9 costs 2 health.
        m_player.TakeDamage(static_cast<int>(m_player.ReadStat("lose_hp_per_second")), nullptr, false, false, {}, 1.0f,
                            true);
    }
}

engine::Routine PlayerItemReactions::AlienEyesRoutine() {
    while (true) {
        co_await engine::WaitForSeconds{static_cast<float>(AlienEyesEffect::ALIEN_EYES_CD)};
        PlayerRunData* data = m_player.RunData();
        if (!data) co_return;
        std::shared_ptr<EffectList> list = data->GetContainer<EffectList>("alien_eyes");
        std::shared_ptr<ProjectileEffect> first = FirstEntry<ProjectileEffect>(*data, "alien_eyes");
        // A first entry also proves the list non-null for the loop below; without one the routine
        // stays alive and looks again after the next wait.
        if (!first) continue;
        // The first entry's stats serve every projectile of the ring; later entries add only their
        // number and targeting.
        std::shared_ptr<RangedWeaponStats> stats =
            WeaponStatCalculator::ComputeRangedWeaponStats(*data, first->WeaponStats.get(), 0, nullptr, nullptr, false);
        m_player.PlaySound(m_player.AlienSounds, 0.0f, ALIEN_SOUND_PITCH_RANDOMNESS);
        std::vector<bool> autoTargets;
        for (const std::shared_ptr<Effect>& effect : *list) {
            const auto* eyes = dynamic_cast<const ProjectileEffect*>(effect.get());
            if (!eyes) continue;
            // One flag per projectile: values 3 and 2 give five. A negative value is raised to 0,
            // since as a size_t it would become a huge count.
            autoTargets.insert(autoTargets.end(), static_cast<size_t>(std::max(0, eyes->value)), eyes->AutoTargetEnemy);
        }
        // Five projectiles stand 72 degrees apart, from 0 to 288. The lower bound of 1 avoids
        // dividing by zero when the ring is empty.
        float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(std::max<size_t>(1, autoTargets.size()));
        for (size_t i = 0; i < autoTargets.size(); ++i) {
            WeaponStatCalculator::SpawnProjectileFromUnit(&m_player, m_player, *stats, autoTargets[i],
                                                          m_player.EntitySpawnerRef.Get(),
                                                          step * static_cast<float>(i));
        }
    }
}

/*
 * Runs regeneration, the life steal cooldown and the invulnerability window as named routines on
 * the player, each paired with a flag. A stopped routine never reaches its last lines, so whoever
 * stops one has to put its flag right or start it again. Healing goes through the player's
 * OnHealingEffect.
 */
#include "core/players/player_vitality.h"

#include <algorithm>

#include "combat/hit/hurt_box.h"
#include "core/players/player_controller.h"
#include "core/run/player_run_data.h"

namespace {

constexpr float LIFE_STEAL_COOLDOWN = 0.1f;

}  // namespace

void PlayerVitality::Reset() {
    Invulnerable = false;
    RegenRunning = false;
    LifeStealReady = true;
}

void PlayerVitality::ResetAfterDeath() {
    // The routine may still tick from before the death; a second one would regenerate twice as often.
    m_player.StopRoutine(REGEN_ROUTINE);
    Reset();
}

bool PlayerVitality::UpdateRegeneration() {
    float interval = PlayerRunData::GetRegenInterval(static_cast<int>(m_player.ReadStat("stat_hp_regeneration")));
    // From 2 torture on, the interval is one second whatever the regeneration stat gives.
    if (m_player.ReadStat("torture") >= 2.0f) interval = 1.0f;
    // Once seen, double regeneration stays for the rest of the scene.
    if (m_player.ReadStat("double_hp_regen") > 0.0f) RegenAmount = 2;
    if (interval == RegenInterval) return false;
    RegenInterval = interval;
    return true;
}

void PlayerVitality::RefreshRegeneration() {
    if (!m_player.RunData()) return;
    // Only a changed interval restarts the routine; otherwise repeated calls would keep pushing
    // the next heal back.
    if (UpdateRegeneration()) {
        m_player.StopRoutine(REGEN_ROUTINE);
        RegenRunning = false;
    }
    bool regenerates = m_player.ReadStat("torture") > 0.0f || m_player.ReadStat("stat_hp_regeneration") > 0.0f;
    const LiveStats& current = m_player.CurrentStats;
    // The dead heal nothing; a routine started now would tick on until the next wave.
    if (regenerates && !RegenRunning && current.health < m_player.MaxStats.health && !m_player.m_CleaningUp &&
        !m_player.IsDead) {
        m_player.StartRoutine(REGEN_ROUTINE, HpRegenRoutine());
    }
}

void PlayerVitality::OnLifeSteal(int amount) {
    // Life stolen during the cooldown is dropped, not saved up.
    if (!LifeStealReady) return;
    m_player.StartRoutine(LIFE_STEAL_ROUTINE, LifeStealRoutine());
    m_player.OnHealingEffect(amount, false);
}

float PlayerVitality::GetInvulnerabilityTime(int removed) const {
    // A bot keeps the full window in the endless waves.
    float m = m_player.IsBotPlayer() ? 1.0f : std::max(1.0f, PlayerRunData::GetEndlessFactor(-1));
    float share = static_cast<float>(removed) / static_cast<float>(std::max(1, m_player.MaxStats.health));
    // With m at 1 and 100 maximum health, losing 10 gives 0.268 seconds, losing 5 is raised to 0.2
    // and losing 15 is cut to 0.4. An m of 2 halves all three.
    return std::clamp(share * (0.4f / m) * 6.7f, 0.2f / m, 0.4f / m);
}

void PlayerVitality::StartInvincibility(float seconds) {
    m_invulnerabilityTime = seconds;
    // A new window replaces what is left of the old one; without the stop, the older routine would
    // end the new window early.
    m_player.StopRoutine(INVINCIBILITY_ROUTINE);
    m_player.StartRoutine(INVINCIBILITY_ROUTINE, InvincibilityRoutine());
}

engine::Routine PlayerVitality::HpRegenRoutine() {
    RegenRunning = true;
    while (true) {
        co_await engine::WaitForSeconds{RegenInterval};
        if (!m_player.RunData()) break;
        const int health = m_player.CurrentStats.health;
        const int maxHealth = m_player.MaxStats.health;
        int amount = RegenAmount;
        if (m_player.ReadStat("double_hp_regen_below_half_health") > 0.0f && health < maxHealth / 2) amount *= 2;
        int torture = static_cast<int>(m_player.ReadStat("torture"));
        // Torture replaces the regeneration amount, doubling included, and the heal below is then
        // told to ignore torture's own block.
        if (torture > 0) amount = torture;
        amount = std::min(amount, maxHealth - health);
        // The amount turns negative when the maximum has dropped below the current health; it then
        // counts as 0.
        m_player.OnHealingEffect(std::max(0, amount), torture > 0);
        // At full health the routine ends, and RefreshRegeneration has to start it again after a
        // loss.
        if (m_player.CurrentStats.health >= m_player.MaxStats.health) break;
    }
    RegenRunning = false;
}

engine::Routine PlayerVitality::InvincibilityRoutine() {
    if (m_player.m_CleaningUp) co_return;
    Invulnerable = true;
    co_await engine::WaitForSeconds{m_invulnerabilityTime};
    if (HurtBox* hurtBox = m_player.GetHurtBox()) hurtBox->EnableCollider();
    Invulnerable = false;
}

engine::Routine PlayerVitality::LifeStealRoutine() {
    LifeStealReady = false;
    co_await engine::WaitForSeconds{LIFE_STEAL_COOLDOWN};
    LifeStealReady = true;
}

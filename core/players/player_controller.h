#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/players/move_state.h"
#include "core/units/unit.h"

class PlayerEntry;
class PlayerRunData;
class WeaponBase;

/// The unit both kinds of participant share: tied to its participant record, owning its live weapons, and
/// carrying the movement-dependent item rules (temporary stats and materials while moving or standing, chance
/// damage against a random enemy, damage outside the move area).
class PlayerController : public Unit {
public:
    void Init() override;
    /// The out-of-area damage; the subclasses' own per-frame updates call it first.
    void OnUpdate() override;

    /// Counts standing time; every full second pays the standing materials.
    virtual void OnNotMovingTimerTimeout();
    /// Counts moving time; every full second pays the moving materials.
    virtual void OnMovingTimerTimeout();
    /// Pays (or costs) the "percent_materials" entries of the list under `key`: at least 1 material either way.
    virtual void HandleGoldStat(std::string_view key);
    virtual void GameRoundOver() {}
    /// Heals up to the maximum; "torture" blocks it unless `ignoreTorture`. Bots heal plainly; the local player
    /// also shows and sounds it.
    virtual void OnHealingEffect(int amount, bool ignoreTorture);
    /// A weapon hit of this participant stole `amount` of life (bots; the local player hears it as an event).
    virtual void OnLifeStealEffect(int amount) { OnHealingEffect(amount, false); }

    /// Adds the moving gains when the player starts moving, takes them back when it stops.
    void UpdateMovingTempStats(engine::Vector2 movement);
    /// Adds the standing gains when the player stops, takes them back when it moves again.
    void UpdateNotMovingTempStats(engine::Vector2 movement);
    /// Rolls the chance damage entries under `key` and hits a random live enemy with their sum.
    void HandleStatDamages(std::string_view key);
    /// No weapon waits longer than its card's cooldown.
    void ClampWeaponCooldowns();

    bool IsInMoveArea() const { return m_isInMoveArea; }
    /// Leaving the area restarts its damage count.
    void SetInMoveArea(bool inside);
    /// The participant's run data; null without a participant.
    PlayerRunData* RunData() const;
    std::vector<engine::Ref<WeaponBase>>& CurrentWeapons() { return m_currentWeapons; }

    /// The participant; its run data holds every stat and effect read here.
    std::shared_ptr<PlayerEntry> Info;
    MoveState CurrentMoveState = MoveState::Idle;
    bool m_CleaningUp = false;
    bool FaceRight = false;

protected:
    /// Outside the move area: wave + 1 damage every full second, past armour, dodge and invulnerability.
    void TickOutOfAreaDamage();
    /// Adds (`apply`) or takes back the temporary stats of the list under `listKey`, its materials entries
    /// aside; adding needs a non-empty list.
    void ToggleTempStats(std::string_view listKey, bool& applied, bool apply);
    /// The sum of the chance damage entries under `key` whose roll succeeds, each scaled by its stat; 0 when
    /// none does.
    int RollChanceDamage(const PlayerRunData& data, std::string_view key) const;
    /// 0 when dead, or when "torture" holds and is not ignored; else heals `amount` and answers it.
    int Heal(int amount, bool ignoreTorture);
    /// Adds every entry of the list under `listKey` to the temporary stats.
    static void AddTempStats(PlayerRunData& data, std::string_view listKey);
    /// `percent` % of `amount`, whole where it should be: 10 % of 30 is 3 (× 0.01 would give 2.9999998, which
    /// truncates to 2).
    static float PercentOf(float percent, float amount) { return percent * amount / 100.0f; }
    /// Adds `deltaTime` to `timer`; at a full second it restarts (the excess dropped) and answers true.
    static bool TickSecond(float& timer);

    std::vector<engine::Ref<WeaponBase>> m_currentWeapons;
    bool m_isInMoveArea = true;
    float MovingTimer = 0.0f;
    float NotMovingTimer = 0.0f;
    bool NotMovingTempStatsActive = false;
    bool MovingTempStatsActive = false;
    float OutOfAreaTimer = 0.0f;
};

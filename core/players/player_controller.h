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

    virtual void OnNotMovingTimerTimeout();
    virtual void OnMovingTimerTimeout();
    virtual void HandleGoldStat(std::string_view key);
    virtual void GameRoundOver() {}

    void UpdateMovingTempStats(engine::Vector2 movement);
    void UpdateNotMovingTempStats(engine::Vector2 movement);
    void HandleStatDamages(std::string_view key);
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
    void TickOutOfAreaDamage();
    void ToggleTempStats(std::string_view listKey, bool& applied, bool apply);

    std::vector<engine::Ref<WeaponBase>> m_currentWeapons;
    bool m_isInMoveArea = true;
    float MovingTimer = 0.0f;
    float NotMovingTimer = 0.0f;
    bool NotMovingTempStatsActive = false;
    bool MovingTempStatsActive = false;
    float OutOfAreaTimer = 0.0f;
};

#include "core/players/player_controller.h"

#include <algorithm>
#include <cmath>

#include "combat/cards/weapon_card.h"
#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_stats.h"
#include "core/framework/game_events.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/player_entry.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {

constexpr std::string_view MOVING_LIST = "temp_stats_while_moving";
constexpr std::string_view NOT_MOVING_LIST = "temp_stats_while_not_moving";
// The materials entries of the moving and standing lists pay every second instead of adding a stat.
constexpr std::string_view PERCENT_MATERIALS = "percent_materials";

}  // namespace

void PlayerController::Init() {
    Unit::Init();
    NotMovingTempStatsActive = false;
    MovingTempStatsActive = false;
    MovingTimer = 0.0f;
    NotMovingTimer = 0.0f;
}

void PlayerController::OnUpdate() {
    if (!m_isInMoveArea) TickOutOfAreaDamage();
}

void PlayerController::SetInMoveArea(bool inside) {
    m_isInMoveArea = inside;
    if (!inside) OutOfAreaTimer = 0.0f;
}

void PlayerController::OnHealingEffect(int amount, bool ignoreTorture) {
    Heal(std::min(amount, MaxStats.health - CurrentStats.health), ignoreTorture);
}

int PlayerController::Heal(int amount, bool ignoreTorture) {
    if (IsDead) return 0;
    PlayerRunData* data = RunData();
    if (data && data->GetTotalStat("torture") > 0.0f && !ignoreTorture) return 0;
    CurrentStats.health += amount;
    return amount;
}

PlayerRunData* PlayerController::RunData() const {
    return Info ? Info->RunData.get() : nullptr;
}

void PlayerController::TickOutOfAreaDamage() {
    if (!TickSecond(OutOfAreaTimer)) return;
    TakeDamage(PlayerRunData::CurrentWave + 1, nullptr, false, false, {}, 1.0f, true);
}

bool PlayerController::TickSecond(float& timer) {
    timer += engine::Time::deltaTime();
    if (timer < 1.0f) return false;
    timer = 0.0f;
    return true;
}

void PlayerController::UpdateMovingTempStats(engine::Vector2 movement) {
    bool moving = movement != engine::Vector2::Zero();
    if (MovingTempStatsActive != moving) ToggleTempStats(MOVING_LIST, MovingTempStatsActive, moving);
}

void PlayerController::UpdateNotMovingTempStats(engine::Vector2 movement) {
    bool standing = movement == engine::Vector2::Zero();
    if (NotMovingTempStatsActive != standing) ToggleTempStats(NOT_MOVING_LIST, NotMovingTempStatsActive, standing);
}

void PlayerController::ToggleTempStats(std::string_view listKey, bool& applied, bool apply) {
    PlayerRunData* data = RunData();
    if (!data) return;
    std::shared_ptr<EffectList> list = data->GetContainer<EffectList>(listKey);
    if (apply && (!list || list->empty())) return;
    applied = apply;
    if (list) {
        for (const std::shared_ptr<Effect>& effect : *list) {
            if (!effect || effect->Key == PERCENT_MATERIALS) continue;
            if (apply) {
                data->TempStats.Add(effect->Key, effect->value);
            } else {
                data->TempStats.Subtract(effect->Key, effect->value);
            }
        }
    }
    ClampWeaponCooldowns();
}

void PlayerController::AddTempStats(PlayerRunData& data, std::string_view listKey) {
    std::shared_ptr<EffectList> list = data.GetContainer<EffectList>(listKey);
    if (!list) return;
    for (const std::shared_ptr<Effect>& effect : *list) {
        if (effect) data.TempStats.Add(effect->Key, effect->value);
    }
}

void PlayerController::OnMovingTimerTimeout() {
    if (TickSecond(MovingTimer)) HandleGoldStat(MOVING_LIST);
}

void PlayerController::OnNotMovingTimerTimeout() {
    if (TickSecond(NotMovingTimer)) HandleGoldStat(NOT_MOVING_LIST);
}

void PlayerController::HandleGoldStat(std::string_view key) {
    PlayerRunData* data = RunData();
    if (!data) return;
    std::shared_ptr<EffectList> list = data->GetContainer<EffectList>(key);
    if (!list) return;
    for (const std::shared_ptr<Effect>& effect : *list) {
        if (!effect || effect->Key != PERCENT_MATERIALS) continue;
        float share = PercentOf(static_cast<float>(effect->value), static_cast<float>(data->Materials));
        float amount = std::max(1.0f, std::abs(share));
        if (const auto* capped = dynamic_cast<const StatWithMaxEffect*>(effect.get())) {
            amount = std::min(amount, static_cast<float>(capped->MaxValue));
        }
        int n = static_cast<int>(amount);
        // The sign comes from the entry: with no materials the share is zero, and a cost must still cost.
        if (effect->value < 0) {
            data->SpendMaterials(n);
        } else {
            data->AddMaterials(n);
            if (Info && Info->IsMine()) GameEvents::RaiseGoldStatApplied(*data, "stat_materials", n);
        }
    }
}

int PlayerController::RollChanceDamage(const PlayerRunData& data, std::string_view key) const {
    std::shared_ptr<EffectList> list = data.GetContainer<EffectList>(key);
    if (!list) return 0;
    int total = 0;
    for (const std::shared_ptr<Effect>& effect : *list) {
        const auto* chance = dynamic_cast<const ChanceStatDamageEffect*>(effect.get());
        if (!chance) {
            engine::Log::Warning("{}: an entry of \"{}\" is no chance damage effect; skipped", Name(), key);
            continue;
        }
        if (!engine::Random::Chance(static_cast<float>(chance->Chance) * 0.01f)) continue;
        float damage = PercentOf(static_cast<float>(chance->value), data.GetTotalStat(chance->Key));
        total += data.ApplyPercentDamage(std::max(1.0f, damage));
    }
    return total;
}

void PlayerController::HandleStatDamages(std::string_view key) {
    PlayerRunData* data = RunData();
    ::EntitySpawnerManager* spawner = EntitySpawnerRef.Get();
    if (!data || !spawner) return;
    std::shared_ptr<EffectList> list = data->GetContainer<EffectList>(key);
    if (!list || list->empty() || spawner->GetllAllEnemies().empty()) return;
    int total = RollChanceDamage(*data, key);
    engine::Transform* target = spawner->GetRandEnemy(nullptr);
    if (total <= 0 || !target) return;
    if (Unit* unit = target->GetSceneObject().GetComponent<Unit>()) {
        unit->TakeDamage(total, nullptr, true, true, {}, 1.0f, false);
    }
}

void PlayerController::ClampWeaponCooldowns() {
    for (const engine::Ref<WeaponBase>& entry : m_currentWeapons) {
        WeaponBase* weapon = entry.Get();
        if (!weapon || !weapon->Card() || !weapon->Card()->Stats) continue;
        weapon->CurrentCooldown =
            std::min(weapon->CurrentCooldown, static_cast<float>(weapon->Card()->Stats->coolDown));
    }
}

/*
 * Turns a structure effect into working stats. SetData stores the inputs and then calls the
 * virtual ReloadData, so a subclass's override already runs during setup.
 */
#include "combat/structures/structure.h"

#include <algorithm>

#include "combat/effects/burning_effect.h"
#include "combat/effects/structure_effect.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"

void Structure::SetData(const StructureEffect& effect) {
    BaseStats = effect.Stats;
    Effects = effect.Effects;
    Owner = effect.Template;
    ReloadData();
}

void Structure::ReloadData() {
    const PlayerRunData* runData = PlayerRunData::GetLocal();
    if (runData == nullptr) {
        engine::Log::Warning("{} ('{}'): no local player to work its stats out for", Name(), Owner);
        return;
    }
    // This replaces the whole stats object, so an adjustment made to the old one has to be applied
    // again after each reload.
    WeaponsStats =
        WeaponStatCalculator::ComputeRangedWeaponStats(*runData, BaseStats.get(), 0, nullptr, &Effects, true);
    for (const auto& effect : Effects) {
        const auto* burning = dynamic_cast<const BurningEffect*>(effect.get());
        if (burning == nullptr) continue;
        BurningData record = burning->BurningData;
        // The scaling bonus can be negative, hence the floor: damage 3 with a bonus of -5 burns
        // for 1, not -2.
        record.Damage =
            std::max(1.0f, record.Damage + WeaponStatCalculator::GetScalingBonus(*runData, WeaponsStats->ScalingStats));
        WeaponsStats->BurningData = WeaponStatCalculator::ComputeBurning(*runData, &record, false, true);
    }
}

/*
 * Adds this effect's burning to a record shared across the run and takes it off again, field by
 * field. The description shows burning computed for the run rather than the authored numbers.
 */
#include "combat/effects/burn_chance_effect.h"

#include <cmath>

#include <fmt/format.h>

#include "combat/text/game_ui_text.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/content/effect_kind_registry.h"
#include "core/content/weapon_stats_reader.h"
#include "core/run/player_run_data.h"

// Does nothing when the run has no such record. The leading :: names the type, which the member
// BurningData hides inside this class.
void BurnChanceEffect::ApplyEffect(PlayerRunData& runData) {
    if (auto burning = runData.GetContainer<::BurningData>("burn_chance")) burning->AddBurning(BurningData);
}

// Subtracts the current field values, so they must be the same as when the effect was applied.
void BurnChanceEffect::UnapplyEffect(PlayerRunData& runData) {
    if (auto burning = runData.GetContainer<::BurningData>("burn_chance")) burning->SubtractBurning(BurningData);
}

std::vector<std::string> BurnChanceEffect::GetTextArgs(PlayerRunData& runData) {
    ::BurningData b = WeaponStatCalculator::ComputeBurning(runData, &BurningData, true, false);
    // Chance is a fraction shown as a whole percentage: 0.25 gives 25.
    return {fmt::format("{}", static_cast<int>(std::floor(b.Chance * 100.0f))), GameUIText::Number(b.Damage),
            fmt::format("{}", b.Duration), WeaponStatCalculator::FormatScalingStatIcon("stat_elemental_damage", 1.0f)};
}

void BurnChanceEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<BurnChanceEffect>("BurnChanceEffect", [](RecordFields& fields, BurnChanceEffect& effect) {
        fields.ReadRecord("BurningData", effect.BurningData, WeaponStatsReader::ReadBurningData);
    });
}

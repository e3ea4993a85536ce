/*
 * Describes a burning with its damage and duration as computed for the run, and reads that burning
 * from content.
 */
#include "combat/effects/burning_effect.h"

#include <fmt/format.h>

#include "combat/text/game_ui_text.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/content/effect_kind_registry.h"
#include "core/content/weapon_stats_reader.h"

// The arguments are damage, duration and the elemental damage icon. Unlike the burn chance effect,
// no chance is listed, so damage is argument 0 here.
std::vector<std::string> BurningEffect::GetTextArgs(PlayerRunData& runData) {
    ::BurningData b = WeaponStatCalculator::ComputeBurning(runData, &BurningData, false, false);
    return {GameUIText::Number(b.Damage), fmt::format("{}", b.Duration),
            WeaponStatCalculator::FormatScalingStatIcon("stat_elemental_damage", 1.0f)};
}

void BurningEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<BurningEffect>("BurningEffect", [](RecordFields& fields, BurningEffect& effect) {
        // The whole record is read by the same reader the burn chance effect uses.
        fields.ReadRecord("BurningData", effect.BurningData, WeaponStatsReader::ReadBurningData);
    });
}

/*
 * Enters itself in the run's effect list named by CustomKey and leaves it again; the chance is not
 * rolled here, only stored and described.
 */
#include "combat/effects/chance_stat_damage_effect.h"

#include <fmt/format.h>
#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"

void ChanceStatDamageEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, CustomKey);
}

void ChanceStatDamageEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, CustomKey);
}

std::vector<std::string> ChanceStatDamageEffect::GetTextArgs(PlayerRunData& runData) {
    // Without a stat to scale from, the value is shown unscaled. The empty third argument keeps
    // the count at three, so both forms fill the same positions.
    if (Key.empty()) return {fmt::format("{}", Chance), fmt::format("{}", value), ""};
    return {fmt::format("{}", Chance), fmt::format("{}", ScaledDamage(runData, Key, value)), ScalingIcon(Key, value)};
}

void ChanceStatDamageEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<ChanceStatDamageEffect>("ChanceStatDamageEffect",
                                           [](RecordFields& fields, ChanceStatDamageEffect& effect) {
                                               // Only Chance is read here, limited to the percent
                                               // range; the default of 3 is set in the class.
                                               fields.ReadInRange("Chance", effect.Chance, ContentRanges::PERCENT);
                                           });
}

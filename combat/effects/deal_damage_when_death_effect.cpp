/*
 * Adds its chance and damage percentage to a pair of numbers shared by the run, and subtracts them
 * when unapplied. The description covers this effect alone, not the accumulated pair.
 */
#include "combat/effects/deal_damage_when_death_effect.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"

// Slot 0 sums chances and slot 1 sums values: effects of 3 and 25, then 5 and 10, leave 8 and 35.
// A run without the pair is skipped silently.
void DealDamageWhenDeathEffect::ApplyEffect(PlayerRunData& runData) {
    if (auto pair = runData.GetContainer<IntPair>("dmg_when_death_from_luck")) {
        (*pair)[0] += Chance;
        (*pair)[1] += value;
    }
}

// Mirrors ApplyEffect, so Chance and value must not change in between.
void DealDamageWhenDeathEffect::UnapplyEffect(PlayerRunData& runData) {
    if (auto pair = runData.GetContainer<IntPair>("dmg_when_death_from_luck")) {
        (*pair)[0] -= Chance;
        (*pair)[1] -= value;
    }
}

std::vector<std::string> DealDamageWhenDeathEffect::GetTextArgs(PlayerRunData& runData) {
    // The shown damage is at least 1, even when the scaled amount comes to 0.
    return {fmt::format("{}", Chance), fmt::format("{}", std::max(1, ScaledDamage(runData, Stat, value))),
            ScalingIcon(Stat, value)};
}

void DealDamageWhenDeathEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<DealDamageWhenDeathEffect>("DealDamageWhenDeathEffect",
                                              [](RecordFields& fields, DealDamageWhenDeathEffect& effect) {
                                                  fields.ReadInRange("Chance", effect.Chance, ContentRanges::PERCENT);
                                                  fields.Read("Stat", effect.Stat);
                                              });
}

/*
 * Pools its chance and damage percentage in the run's pair for gold pickups, separate from the
 * pair for deaths, and withdraws them when unapplied.
 */
#include "combat/effects/deal_damage_when_pickup_gold_effect.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"

// Slot 0 holds the summed chance, slot 1 the summed value; a missing pair means nothing is added.
void DealDamageWhenPickupGoldEffect::ApplyEffect(PlayerRunData& runData) {
    if (auto pair = runData.GetContainer<IntPair>("dmg_when_pickup_gold_from_luck")) {
        (*pair)[0] += Chance;
        (*pair)[1] += value;
    }
}

// Must follow one matching ApplyEffect with the same Chance and value, or the remaining totals no
// longer match the effects still applied.
void DealDamageWhenPickupGoldEffect::UnapplyEffect(PlayerRunData& runData) {
    if (auto pair = runData.GetContainer<IntPair>("dmg_when_pickup_gold_from_luck")) {
        (*pair)[0] -= Chance;
        (*pair)[1] -= value;
    }
}

// Damage is computed from Stat, with 1 as the lowest number shown; the icon uses the same stat and
// percentage.
std::vector<std::string> DealDamageWhenPickupGoldEffect::GetTextArgs(PlayerRunData& runData) {
    return {fmt::format("{}", Chance), fmt::format("{}", std::max(1, ScaledDamage(runData, Stat, value))),
            ScalingIcon(Stat, value)};
}

void DealDamageWhenPickupGoldEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<DealDamageWhenPickupGoldEffect>(
        "DealDamageWhenPickupGoldEffect", [](RecordFields& fields, DealDamageWhenPickupGoldEffect& effect) {
            fields.ReadInRange("Chance", effect.Chance, ContentRanges::PERCENT);
            fields.Read("Stat", effect.Stat);
        });
}

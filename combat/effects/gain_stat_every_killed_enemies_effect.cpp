/*
 * Registers the kill-counting gain and supplies its text arguments. Apply and unapply come from
 * NullEffect and write nothing, so the settings stay on the effect itself.
 */
#include "combat/effects/gain_stat_every_killed_enemies_effect.h"

#include <fmt/format.h>
#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"

std::vector<std::string> GainStatEveryKilledEnemiesEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    // StatNumber 1 and value 20 give "1", the stat key, "20".
    return {fmt::format("{}", StatNumber), Stat, fmt::format("{}", value)};
}

void GainStatEveryKilledEnemiesEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<GainStatEveryKilledEnemiesEffect>(
        "GainStatEveryKilledEnemiesEffect", [](RecordFields& fields, GainStatEveryKilledEnemiesEffect& effect) {
            fields.Read("Stat", effect.Stat);
            fields.ReadInRange("StatNumber", effect.StatNumber, ContentRanges::EFFECT_VALUE);
        });
}

/*
 * Adds value to the gain key of the listed stats and subtracts it on unapply. Since both work on
 * the current number, several effects can overlap and be undone in any order, provided value and
 * StatsModified stay unchanged in between.
 */
#include "combat/effects/stat_gains_modification_effect.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"

void StatGainsModificationEffect::ApplyEffect(PlayerRunData& runData) {
    for (const std::string& stat : StatsModified) {
        std::string key = "gain_" + stat;
        // With value 25, a "gain_" key at 10 becomes 35 and unapply returns it to 10. A stat
        // listed twice is changed twice both ways.
        runData.SetInt(key, runData.GetInt(key) + value);
    }
}

void StatGainsModificationEffect::UnapplyEffect(PlayerRunData& runData) {
    for (const std::string& stat : StatsModified) {
        std::string key = "gain_" + stat;
        runData.SetInt(key, runData.GetInt(key) - value);
    }
}

std::vector<std::string> StatGainsModificationEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    // The sign is dropped: -25 is shown as "25".
    return {TranslateStat(StatDisplayed), fmt::format("{}", std::abs(value))};
}

void StatGainsModificationEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<StatGainsModificationEffect>("StatGainsModificationEffect",
                                                [](RecordFields& fields, StatGainsModificationEffect& effect) {
                                                    fields.Read("StatDisplayed", effect.StatDisplayed);
                                                    fields.Read("StatsModified", effect.StatsModified);
                                                });
}

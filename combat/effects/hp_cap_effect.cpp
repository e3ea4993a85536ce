/*
 * Writes a health cap into "hp_cap" on apply, resets it to NO_CAP on unapply and shows the cap in
 * the text.
 */
#include "combat/effects/hp_cap_effect.h"

#include <fmt/format.h>

#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"

void HpCapEffect::ApplyEffect(PlayerRunData& runData) {
    // The total is a snapshot with its fraction cut off; later max health changes don't move the
    // cap.
    runData.SetInt("hp_cap", SetCapToCurrentMaxHp ? static_cast<int>(runData.GetTotalStat("stat_max_hp")) : value);
}

void HpCapEffect::UnapplyEffect(PlayerRunData& runData) {
    runData.SetInt("hp_cap", NO_CAP);
}

std::vector<std::string> HpCapEffect::GetTextArgs(PlayerRunData& runData) {
    int cap = runData.GetInt("hp_cap");
    // NO_CAP lies above this limit, so an uncapped run shows its current max health instead of
    // 999999.
    if (cap > 9998) cap = static_cast<int>(runData.GetTotalStat("stat_max_hp"));
    return {fmt::format("{}", cap)};
}

void HpCapEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<HpCapEffect>("HpCapEffect", [](RecordFields& fields, HpCapEffect& effect) {
        fields.Read("SetCapToCurrentMaxHp", effect.SetCapToCurrentMaxHp);
    });
}

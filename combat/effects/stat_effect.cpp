/*
 * Lists a stat entry under EffectKey and describes it, with a third argument that depends on which
 * list it belongs to.
 */
#include "combat/effects/stat_effect.h"

#include <fmt/format.h>

#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"

void StatEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, EffectKey);
}

void StatEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, EffectKey);
}

std::vector<std::string> StatEffect::GetTextArgs(PlayerRunData& runData) {
    // The size becomes an int before multiplying so that a negative value keeps its sign: 4
    // weapons at -3 give -12.
    int perWeapon = static_cast<int>(runData.Weapons.size()) * value;
    std::string third = fmt::format("{}", perWeapon);
    if (EffectKey == "additional_weapon_effects") {
        if (perWeapon == 0) third = fmt::format("-{}%", perWeapon);
    } else if (EffectKey == "unique_weapon_effects") {
        int unique = static_cast<int>(runData.UniqueWeaponBonuses.size()) * value;
        // The plus sign follows value, while a negative product brings its own minus: 3 unique
        // bonuses give "+15%" at value 5 and "-15%" at -5.
        third = fmt::format("{}{}%", value > 0 ? "+" : "", unique);
    }
    return {fmt::format("{}", value), Key, third};
}

void StatEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<StatEffect>("StatEffect", ReadOwnFields);
}

void StatEffect::ReadOwnFields(RecordFields& fields, StatEffect& effect) {
    fields.Read("EffectKey", effect.EffectKey);
}

/*
 * Supplies the text arguments of a stacking weapon bonus and reads its four own fields from
 * content.
 */
#include "combat/effects/weapon_stack_effect.h"

#include <fmt/format.h>
#include "core/content/effect_kind_registry.h"

std::vector<std::string> WeaponStackEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    // The order is amount, stat, weapon. Only the display names appear; `StatName` and
    // `WeaponStackedID` stay out of the text.
    return {fmt::format("{}", value), StatDisplayedName, WeaponStackedName};
}

void WeaponStackEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<WeaponStackEffect>("WeaponStackEffect", [](RecordFields& fields, WeaponStackEffect& effect) {
        fields.Read("WeaponStackedName", effect.WeaponStackedName);
        fields.Read("WeaponStackedID", effect.WeaponStackedID);
        fields.Read("StatDisplayedName", effect.StatDisplayedName);
        fields.Read("StatName", effect.StatName);
    });
}

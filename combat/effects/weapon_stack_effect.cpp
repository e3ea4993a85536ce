#include "combat/effects/weapon_stack_effect.h"

#include <fmt/format.h>

std::vector<std::string> WeaponStackEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", value), StatDisplayedName, WeaponStackedName};
}

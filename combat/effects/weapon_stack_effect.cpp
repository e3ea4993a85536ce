#include "combat/effects/weapon_stack_effect.h"

#include <fmt/format.h>

#include "core/run/player_run_data.h"

std::vector<std::string> WeaponStackEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", value), StatDisplayedName, WeaponStackedName};
}

#include "combat/effects/gain_stat_every_killed_enemies_effect.h"

#include <fmt/format.h>

std::vector<std::string> GainStatEveryKilledEnemiesEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", StatNumber), Stat, fmt::format("{}", value)};
}

#include "combat/effects/stat_with_max_effect.h"

#include <fmt/format.h>

void StatWithMaxEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, CustomKey);
}

void StatWithMaxEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, CustomKey);
}

std::vector<std::string> StatWithMaxEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", value), Key, fmt::format("{}", MaxValue)};
}

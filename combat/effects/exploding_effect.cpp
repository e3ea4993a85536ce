#include "combat/effects/exploding_effect.h"

#include <cmath>

#include <fmt/format.h>

std::vector<std::string> ExplodingEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", static_cast<int>(std::floor(Chance * 100.0f)))};
}

#pragma once

#include <string>
#include <vector>

#include "combat/effects/replace_effect.h"

/// A replacement described by the tier numeral of `value`.
class TierEffect : public ReplaceEffect {
public:
    std::string GetEffectTypeId() const override { return "replace"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;
};

#pragma once

#include <string>
#include <vector>

#include "combat/effects/burning_data.h"
#include "combat/effects/effect.h"

/// Adds its burning to the run's "burn_chance" record, which weapons without burning of their own take.
class BurnChanceEffect : public Effect {
public:
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "burn_chance"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    ::BurningData BurningData;
};

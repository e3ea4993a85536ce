#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/burning_data.h"
#include "combat/effects/effect.h"

class EffectKindRegistry;

/// Adds its burning to the run's "burn_chance" record, which weapons without burning of their own take.
class BurnChanceEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<BurnChanceEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "burn_chance"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    ::BurningData BurningData;
};

#pragma once

#include <string>
#include <vector>

#include "combat/effects/effect.h"

/// An instant heal of the local player by "consumable_heal" (at least 1); nothing is taken back.
class HealingEffect : public Effect {
public:
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "healing"; }
};

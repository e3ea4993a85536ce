#pragma once

#include <string>
#include <vector>

#include "combat/effects/effect.h"

/// Replaces the value of `Key` while applied and restores the earlier value when unapplied.
class ReplaceEffect : public Effect {
public:
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "replace"; }

    /// The key's value before the last apply (its own, apart from the base record's field).
    int BaseValue = 0;
};

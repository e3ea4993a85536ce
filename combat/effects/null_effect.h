#pragma once

#include <string>
#include <vector>

#include "combat/effects/effect.h"

/// An effect that a weapon or structure reads from its own effect list; applying it writes nothing.
class NullEffect : public Effect {
public:
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "weapon_null"; }
};

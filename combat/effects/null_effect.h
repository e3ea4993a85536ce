#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// An effect that a weapon or structure reads from its own effect list; applying it writes nothing.
class NullEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<NullEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "weapon_null"; }
};

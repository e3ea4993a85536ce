#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/null_effect.h"

class EffectKindRegistry;

/// Kept from the content; no code reads it beyond the base behaviour.
class SlowInZoneEffect : public NullEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<SlowInZoneEffect>(*this); }
    std::string GetEffectTypeId() const override { return "weapon_slow_in_zone"; }
};

/*
 * Declares an effect that carries burning parameters and describes them, leaving applying and
 * unapplying to its base class.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/burning_data.h"
#include "combat/effects/null_effect.h"

class EffectKindRegistry;

/// A weapon's or structure's own burning.
class BurningEffect : public NullEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    // Copies the burning record by value, so a change to the clone's burning leaves this one as it
    // was.
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<BurningEffect>(*this); }
    std::string GetEffectTypeId() const override { return "weapon_burning"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    ::BurningData BurningData;
};

#pragma once

#include <string>
#include <vector>

#include "combat/effects/effect.h"

/// Materials for enemies left alive at wave end ("pacifist").
class PacifistEffect : public Effect {
public:
    std::string GetEffectTypeId() const override { return "pacifist"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;
};

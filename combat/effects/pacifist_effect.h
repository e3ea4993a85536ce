/*
 * Declares a kind that adds its own type id, clone and text to Effect. It overrides neither apply
 * nor unapply, so the base class decides both.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// Materials for enemies left alive at wave end ("pacifist").
class PacifistEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<PacifistEffect>(*this); }
    std::string GetEffectTypeId() const override { return "pacifist"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;
};

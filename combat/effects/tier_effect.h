/*
 * Declares a replacement effect that overrides only its copy, its type id and its text arguments;
 * the type id is "replace", while content names the kind "TierEffect".
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/replace_effect.h"

class EffectKindRegistry;

/// A replacement described by the tier numeral of `value`.
class TierEffect : public ReplaceEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<TierEffect>(*this); }
    std::string GetEffectTypeId() const override { return "replace"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;
};

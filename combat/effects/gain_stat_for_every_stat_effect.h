#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// A stat link (list "stat_links"): `Key` gains `value` for every `NumberStatScaled` of `StatScaled`.
class GainStatForEveryStatEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<GainStatForEveryStatEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    int NumberStatScaled = 0;
    std::string StatScaled;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// A conversion listed under `EffectKey`: at wave end or half wave `PctConverted` of `Key` turns into `ToStat`,
/// `ToValue` per `value` units.
class ConvertStatEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<ConvertStatEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "convert_stat"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    std::string EffectKey;
    float PctConverted = 0.0f;
    std::string ToStat = "stat_max_hp";
    int ToValue = 1;
};

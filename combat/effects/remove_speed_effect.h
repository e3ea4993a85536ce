#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// Hits slow enemies: "remove_speed" holds the total removed and one cap for every copy.
class RemoveSpeedEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<RemoveSpeedEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "remove_speed"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    int MaxRemoved = 20;
};

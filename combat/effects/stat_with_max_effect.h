#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/stat_effect.h"

class EffectKindRegistry;

/// A stat entry gained on consumable pickups up to `MaxValue` per wave; `CurValue` counts the wave's gains (shared by
/// every participant).
class StatWithMaxEffect : public StatEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<StatWithMaxEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "stat_with_max"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    int MaxValue = 0;
    /// Run-time counter, zeroed at every wave entry.
    int CurValue = 0;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/exploding_effect.h"

class EffectKindRegistry;
class WeaponStats;

/// An item explosion on hit, on death or on consumables (listed under `Key`), with its own weapon stats.
class ItemExplodingEffect : public ExplodingEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<ItemExplodingEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "item_exploding"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    std::shared_ptr<::WeaponStats> WeaponStats;
};

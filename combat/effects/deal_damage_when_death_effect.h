#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// Enemies dying may deal luck-scaled damage around them: adds `Chance` and `value` to "dmg_when_death_from_luck".
class DealDamageWhenDeathEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<DealDamageWhenDeathEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "deal_damage_when_death"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    int Chance = 3;
    /// Only feeds the description.
    std::string Stat;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// Fires with `Chance` percent when the player heals or dodges (list under `CustomKey`): damage entries deal `value` %
/// of `Key`, heal entries heal `value`.
class ChanceStatDamageEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<ChanceStatDamageEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "chance_stat_damage"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    int Chance = 3;
};

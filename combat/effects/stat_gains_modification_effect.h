/*
 * Declares an effect that shifts several gain keys at once but is described through a single stat.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// Changes the gain modifiers ("gain_" + stat) of `StatsModified` by `value` percent.
class StatGainsModificationEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<StatGainsModificationEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "stat_gains_modifications"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    // Used for the text alone; changing it doesn't alter which gains are modified.
    std::string StatDisplayed;
    // Names without the "gain_" prefix, which apply and unapply put in front.
    std::vector<std::string> StatsModified;
};

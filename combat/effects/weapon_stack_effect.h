#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/null_effect.h"

class EffectKindRegistry;

/// A weapon gains `value` of `StatName` for every further copy of `WeaponStackedID` held.
class WeaponStackEffect : public NullEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<WeaponStackEffect>(*this); }
    std::string GetEffectTypeId() const override { return "weapon_stack"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    std::string WeaponStackedName;
    std::string WeaponStackedID;
    std::string StatDisplayedName;
    std::string StatName = "Damage";
};

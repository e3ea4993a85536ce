/*
 * Declares a bonus for one weapon class that carries both the stat property to raise and the text
 * key under which it is shown.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/cards/card_type.h"
#include "combat/effects/effect.h"

class EffectKindRegistry;

/// Raises the weapon stat property `StatName` by `value` for weapons of `CardType` (list "weapon_class_bonus").
class ClassBonusEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<ClassBonusEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "class_bonus"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    ::CardType CardType = ::CardType::Primitive;
    // Text key of the stat, passed through TranslateStat for the description.
    std::string StatDisplayedName = "stat_damage";
    // Property name, not a text key; the default pairs with the displayed stat above.
    std::string StatName = "Damage";
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// A plain stat write (the base behaviour) that content authors as a weapon bonus.
class WeaponBonusEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<WeaponBonusEffect>(*this); }
};

#pragma once

#include <string>
#include <vector>

#include "combat/effects/effect.h"

/// A plain stat write (the base behaviour) that content authors as a weapon bonus.
class WeaponBonusEffect : public Effect {
public:
};

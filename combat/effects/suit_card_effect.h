#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/cards/card_type.h"
#include "core/run/stat_table.h"

/// The effects of one set tier.
struct SetEffects {
    ::EffectList Effects;
};

/// The set bonuses of one weapon class: entry i applies while i + 2 weapons of the class are held (the last
/// index used is 4).
struct SuitCardEffect {
    CardType WeaponClass = CardType::Primitive;
    std::vector<SetEffects> SetBonuses;
    std::string Remarks;
};

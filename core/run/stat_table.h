#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "combat/effects/burning_data.h"

class CardBase;
class Effect;

/// Two integers kept under one stat key ("remove_speed": removed and cap; the damage-from-luck keys: chance
/// sum and percent sum).
using IntPair = std::array<int, 2>;
using EffectList = std::vector<std::shared_ptr<Effect>>;
using CardList = std::vector<std::shared_ptr<CardBase>>;

/// One value of a participant's stat table: an additive integer or a container. Containers are held by pointer,
/// so a reader that gets one and changes it changes the table's own.
using StatValue = std::variant<int, std::shared_ptr<IntPair>, std::shared_ptr<BurningData>, std::shared_ptr<EffectList>,
                               std::shared_ptr<CardList>>;

/// A participant's stats and effect values by key.
using StatTable = std::map<std::string, StatValue, std::less<>>;

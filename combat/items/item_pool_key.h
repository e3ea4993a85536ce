/*
 * Defines the keys under which a tier keeps its card pools and numbers, with a table that pairs
 * each key with its name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/framework/game_utils.h"

/// Pools of a tier (the first five) and the tier's numbers (the rest).
enum class ItemPoolKey : int32_t {
    // Filled alongside the pool of the card's own kind, so a card stands in both.
    ALL_ITEMS = 0,
    ITEMS = 1,
    WEAPONS = 2,
    CONSUMABLES = 3,
    UPGRADES = 4,
    MIN_WAVE = 5,
    BASE_CHANCE = 6,
    WAVE_BONUS_CHANCE = 7,
    MAX_CHANCE = 8,
};

template <>
struct EnumNames<ItemPoolKey> {
    // A key added to the enum without a pair here still compiles but has no name; a tenth pair
    // needs the size raised.
    static constexpr std::array<std::pair<std::string_view, ItemPoolKey>, 9> members{{
        {"ALL_ITEMS", ItemPoolKey::ALL_ITEMS},
        {"ITEMS", ItemPoolKey::ITEMS},
        {"WEAPONS", ItemPoolKey::WEAPONS},
        {"CONSUMABLES", ItemPoolKey::CONSUMABLES},
        {"UPGRADES", ItemPoolKey::UPGRADES},
        {"MIN_WAVE", ItemPoolKey::MIN_WAVE},
        {"BASE_CHANCE", ItemPoolKey::BASE_CHANCE},
        {"WAVE_BONUS_CHANCE", ItemPoolKey::WAVE_BONUS_CHANCE},
        {"MAX_CHANCE", ItemPoolKey::MAX_CHANCE},
    }};
};

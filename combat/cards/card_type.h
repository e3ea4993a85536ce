#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/framework/game_utils.h"

/// Classes and marks of a card. 0–5 are card kinds and item marks (`Unique`: owned once; `Astrict`: copies
/// limited by the item's `NumberLimit`); 6–19 are the weapon classes that sets and the shop's class bias use.
enum class CardType : int32_t {
    Character = 0,
    Difficulty = 1,
    LevelUp = 2,
    Prop = 3,
    Unique = 4,
    Astrict = 5,
    Primitive = 6,
    Precise = 7,
    Heavy = 8,
    Ethereal = 9,
    Gun = 10,
    Support = 11,
    Unarmed = 12,
    Blunt = 13,
    Elemental = 14,
    Tool = 15,
    Blade = 16,
    Explosive = 17,
    Medical = 18,
    Medieval = 19,
};

template <>
struct EnumNames<CardType> {
    static constexpr std::array<std::pair<std::string_view, CardType>, 20> members{{
        {"Character", CardType::Character},
        {"Difficulty", CardType::Difficulty},
        {"LevelUp", CardType::LevelUp},
        {"Prop", CardType::Prop},
        {"Unique", CardType::Unique},
        {"Astrict", CardType::Astrict},
        {"Primitive", CardType::Primitive},
        {"Precise", CardType::Precise},
        {"Heavy", CardType::Heavy},
        {"Ethereal", CardType::Ethereal},
        {"Gun", CardType::Gun},
        {"Support", CardType::Support},
        {"Unarmed", CardType::Unarmed},
        {"Blunt", CardType::Blunt},
        {"Elemental", CardType::Elemental},
        {"Tool", CardType::Tool},
        {"Blade", CardType::Blade},
        {"Explosive", CardType::Explosive},
        {"Medical", CardType::Medical},
        {"Medieval", CardType::Medieval},
    }};
};

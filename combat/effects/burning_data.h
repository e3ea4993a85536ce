#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/framework/game_utils.h"

/// The kind of a fire: the player's elemental sources burn red, structures blue.
enum class BurningType : int32_t { ELEMENTAL = 0, ENGINEERING = 1 };

template <>
struct EnumNames<BurningType> {
    static constexpr std::array<std::pair<std::string_view, BurningType>, 2> members{{
        {"ELEMENTAL", BurningType::ELEMENTAL},
        {"ENGINEERING", BurningType::ENGINEERING},
    }};
};

/// Parameters of damage over time: the chance that a contact sets a unit burning, the damage of each tick, the
/// ticks left and how many further hand-overs the fire may make. Holders that change a record work on a copy.
struct BurningData {
    BurningData() = default;
    BurningData(float chance, float damage, int duration, int spread, ::BurningType type)
        : Chance(chance), Damage(damage), Duration(duration), Spread(spread), BurningType(type) {}

    BurningData CloneBurning() const { return *this; }
    /// Adds the other's chance, damage, duration and spread; the type stays.
    void AddBurning(const BurningData& other) {
        Chance += other.Chance;
        Damage += other.Damage;
        Duration += other.Duration;
        Spread += other.Spread;
    }
    void SubtractBurning(const BurningData& other) {
        Chance -= other.Chance;
        Damage -= other.Damage;
        Duration -= other.Duration;
        Spread -= other.Spread;
    }

    bool operator==(const BurningData&) const = default;

    float Chance = 0.0f;
    float Damage = 0.0f;
    int Duration = 0;
    int Spread = 0;
    ::BurningType BurningType = ::BurningType::ELEMENTAL;
};

#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/framework/game_utils.h"

/// How a weapon attacks: SHOOT is ranged; THRUST and SWEEP are melee strokes.
enum class AttackType : int32_t { SHOOT = 0, THRUST = 1, SWEEP = 2 };

template <>
struct EnumNames<AttackType> {
    static constexpr std::array<std::pair<std::string_view, AttackType>, 3> members{{
        {"SHOOT", AttackType::SHOOT},
        {"THRUST", AttackType::THRUST},
        {"SWEEP", AttackType::SWEEP},
    }};
};

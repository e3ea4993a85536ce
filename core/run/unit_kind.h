#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/framework/game_utils.h"

/// What a spawn request, a wave entry or a spawn event is about; decides the pool, the live list and the colour
/// of the birth marker.
enum class UnitKind : int32_t { PLAYER = 0, ENEMY = 1, NEUTRAL = 2, STRUCTURE = 3, BOSS = 4 };

template <>
struct EnumNames<UnitKind> {
    static constexpr std::array<std::pair<std::string_view, UnitKind>, 5> members{{
        {"PLAYER", UnitKind::PLAYER},
        {"ENEMY", UnitKind::ENEMY},
        {"NEUTRAL", UnitKind::NEUTRAL},
        {"STRUCTURE", UnitKind::STRUCTURE},
        {"BOSS", UnitKind::BOSS},
    }};
};

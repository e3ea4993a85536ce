#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/framework/game_utils.h"

/// Which managed menu a scene asks `UIManagers` to open.
enum class MenuType : int32_t { None = -1, PropLock = 0 };

template <>
struct EnumNames<MenuType> {
    static constexpr std::array<std::pair<std::string_view, MenuType>, 2> members{{
        {"None", MenuType::None},
        {"PropLock", MenuType::PropLock},
    }};
};

#pragma once

#include "engine/core/vector2.h"

/// The normalised points of a parent rectangle that the pages anchor their parts to.
namespace anchors {

inline constexpr engine::Vector2 CENTRE{0.5f, 0.5f};
inline constexpr engine::Vector2 TOP{0.5f, 1.0f};
inline constexpr engine::Vector2 BOTTOM{0.5f, 0.0f};
inline constexpr engine::Vector2 LEFT{0.0f, 0.5f};
inline constexpr engine::Vector2 RIGHT{1.0f, 0.5f};
inline constexpr engine::Vector2 TOP_LEFT{0.0f, 1.0f};
inline constexpr engine::Vector2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr engine::Vector2 BOTTOM_RIGHT{1.0f, 0.0f};

}  // namespace anchors

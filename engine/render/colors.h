#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

/// A colour of 8-bit channels with straight alpha, as images store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend constexpr bool operator==(Color32, Color32) = default;
};

/// Named colours and colour arithmetic for drawing.
class Colors final {
public:
    static constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

    /// Parses "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' may be left out); none for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    /// The colour `t` of the way from `a` to `b`, channel by channel; `t` is clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);
    /// Channel by channel, as a tint applies.
    static constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    static Color FromBytes(Color32 c);
    /// Channels clamped to [0, 1] and rounded to bytes.
    static Color32 ToBytes(Color c);
};

}  // namespace engine

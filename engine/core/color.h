#pragma once

namespace engine {

/// An RGBA colour with each channel in 0..1. Default-constructed it is opaque white, the neutral tint.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color WithAlpha(float alpha) const { return Color{r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine

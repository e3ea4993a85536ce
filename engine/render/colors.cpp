/*
 * Converts colours between hex text, 8-bit channels and floats, where byte 255 corresponds to 1.0.
 */
#include "engine/render/colors.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Clamping comes first because a value outside the byte range would wrap in the cast; 0.5 gives
// 127.5, which rounds to 128.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Colors::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // This check also keeps the loop below within the eight digits of the array.
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    int digits[8] = {};
    for (size_t i = 0; i < text.size(); ++i) {
        std::optional<int> digit = HexDigit(text[i]);
        if (!digit) return std::nullopt;
        digits[i] = *digit;
    }
    // Two hex digits make one byte. The short form uses each digit twice, so the 8 in "#f80"
    // becomes 88 hex, 136, or about 0.533.
    auto channel = [&](int high, int low) { return static_cast<float>(high * 16 + low) / 255.0f; };
    if (text.size() == 3) {
        return Color{channel(digits[0], digits[0]), channel(digits[1], digits[1]), channel(digits[2], digits[2]), 1.0f};
    }
    float alpha = text.size() == 8 ? channel(digits[6], digits[7]) : 1.0f;
    return Color{channel(digits[0], digits[1]), channel(digits[2], digits[3]), channel(digits[4], digits[5]), alpha};
}

Color Colors::Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// ToBytes turns the result back into the same bytes, since it rounds to the nearest one.
Color Colors::FromBytes(Color32 c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
            static_cast<float>(c.a) / 255.0f};
}

Color32 Colors::ToBytes(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace engine

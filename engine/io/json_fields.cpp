#include "engine/io/json_fields.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i * 2 < digits.size(); ++i) {
        unsigned value = 0;
        const char* first = digits.data() + i * 2;
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        if (error != std::errc() || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine

/*
 * Reads hex colours and JSON text without letting bad input throw a parse error at the caller:
 * both parsers return an empty optional instead. For JSON, the library's exception is caught and
 * reworded into one short line for the log.
 */
#include "engine/io/json_fields.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at 1 so that six digits give an opaque colour: "#FF0000" becomes (1, 0, 0, 1).
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i * 2 < digits.size(); ++i) {
        unsigned value = 0;
        const char* first = digits.data() + i * 2;
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Both characters must be consumed: "1G" parses as 1 without an error but stops early.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

namespace {

std::string DescribeJsonFailure(std::string_view text, const nlohmann::json::exception& error) {
    // The library's text leads with its exception id and, for syntax errors, the position: both told our way here.
    std::string_view reason = error.what();
    if (size_t lead = reason.find("] "); reason.starts_with('[') && lead != std::string_view::npos) {
        reason.remove_prefix(lead + 2);
    }
    const auto* syntax = dynamic_cast<const nlohmann::json::parse_error*>(&error);
    if (!syntax) return fmt::format("JSON cannot be read: {}", Log::Excerpt(reason));
    if (size_t lead = reason.find(": "); reason.starts_with("parse error") && lead != std::string_view::npos) {
        reason.remove_prefix(lead + 2);
    }
    if (reason.starts_with("syntax error ")) reason.remove_prefix(std::string_view("syntax error ").size());
    std::string_view read = text.substr(0, std::min(syntax->byte, text.size()));
    size_t line = 1 + static_cast<size_t>(std::count(read.begin(), read.end(), '\n'));
    size_t lineStart = read.rfind('\n');
    size_t column = read.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return fmt::format("JSON syntax error at line {}, column {}: {}", line, column, Log::Excerpt(reason));
}

}  // namespace

// `failure` is written only when parsing fails, so check the result rather than the string.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& failure) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        failure = DescribeJsonFailure(text, error);
        return std::nullopt;
    }
}

}  // namespace engine

/*
 * Turns text with simple markup into one styled character per visible code point. `Parse` decodes
 * to UTF-32, then scans with a running style and a stack of the styles to return to; `ApplyTag`
 * changes both when it accepts a tag. Whatever it refuses stays in the output as ordinary text.
 * `StripTags` uses the same parser, so both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <utf8.h>
#include <charconv>

#include "engine/core/log.h"
#include "engine/render/colors.h"

namespace engine::ui {
namespace {

enum class TagKind { COLOR, BOLD, SIZE };

// Holds the style in force before the tag opened, not the one the tag sets; `kind` says which
// closing tag may restore it.
struct OpenTag {
    TagKind kind;
    Color color;
    bool bold;
    int size;
};

struct NamedColorEntry {
    std::string_view name;
    Color color;
};

// Names match exactly and in lower case, so "Red" is not found.
constexpr NamedColorEntry NAMED_COLORS[] = {
    {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"brown", {0.647f, 0.165f, 0.165f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"darkblue", {0.0f, 0.0f, 0.627f, 1.0f}},
    {"fuchsia", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"green", {0.0f, 0.502f, 0.0f, 1.0f}},
    {"grey", {0.502f, 0.502f, 0.502f, 1.0f}},
    {"gray", {0.502f, 0.502f, 0.502f, 1.0f}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"maroon", {0.502f, 0.0f, 0.0f, 1.0f}},
    {"navy", {0.0f, 0.0f, 0.502f, 1.0f}},
    {"olive", {0.502f, 0.502f, 0.0f, 1.0f}},
    {"orange", {1.0f, 0.647f, 0.0f, 1.0f}},
    {"purple", {0.502f, 0.0f, 0.502f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"silver", {0.753f, 0.753f, 0.753f, 1.0f}},
    {"teal", {0.0f, 0.502f, 0.502f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
};

std::u32string Decode(std::string_view text) {
    std::string valid;
    // The checked conversion below throws on malformed input, so bad bytes have to be replaced
    // first.
    if (!utf8::is_valid(text.begin(), text.end())) {
        Log::Warning("ui: text is not valid UTF-8, bad bytes shown as U+FFFD: \"{}\"", text);
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        // `text` now views `valid`, which is why that string is declared outside this block.
        text = valid;
    }
    std::u32string out;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

std::string Narrow(std::u32string_view text) {
    std::string out;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

// An opening tag's value: colour or size; false when it does not read as one.
bool ReadColor(std::string_view value, Color& color) {
    if (!value.empty() && value.front() == '#') {
        // A '#' with six or eight digits; a short form such as "#fff" is refused.
        if (value.size() != 7 && value.size() != 9) return false;
        std::optional<Color> parsed = Colors::FromHex(value);
        if (!parsed) return false;
        color = *parsed;
        return true;
    }
    return RichText::NamedColor(value, color);
}

bool ReadSize(std::string_view value, int& size) {
    int parsed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole value must be a positive number: "12px", "0", "-3", an empty value and one too
    // large for an int are all refused.
    if (error != std::errc{} || end != value.data() + value.size() || parsed <= 0) return false;
    size = parsed;
    return true;
}

/// Applies the tag `body` (between '<' and '>') to the style stack; false when it is not markup.
bool ApplyTag(std::u32string_view body, std::vector<OpenTag>& open, StyledChar& style) {
    // A refusal leaves `open` and `style` unchanged, which lets the caller show the tag as text.
    const std::string tag = Narrow(body);
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) {
        const std::string_view name = std::string_view(tag).substr(1);
        TagKind kind;
        if (name == "color") {
            kind = TagKind::COLOR;
        } else if (name == "b") {
            kind = TagKind::BOLD;
        } else if (name == "size") {
            kind = TagKind::SIZE;
        } else {
            return false;
        }
        // Only the innermost open tag can be closed: in "<b><color=red>x</b>" the "</b>" does not
        // match and is shown.
        if (open.empty() || open.back().kind != kind) return false;
        style.color = open.back().color;
        style.bold = open.back().bold;
        style.size = open.back().size;
        open.pop_back();
        return true;
    }
    const size_t equals = tag.find('=');
    // Without '=' the position is `npos`, so the name is the whole tag.
    const std::string_view name = std::string_view(tag).substr(0, equals);
    const std::string_view value =
        equals == std::string::npos ? std::string_view{} : std::string_view(tag).substr(equals + 1);
    // Taken before the style changes; the colour and size branches overwrite the kind after
    // pushing.
    const OpenTag saved{TagKind::BOLD, style.color, style.bold, style.size};
    if (name == "b" && equals == std::string::npos) {
        open.push_back(saved);
        style.bold = true;
        return true;
    }
    if (name == "color" && equals != std::string::npos) {
        Color color;
        // The value is read before anything is pushed, so a bad one leaves no stray entry on the
        // stack.
        if (!ReadColor(value, color)) return false;
        open.push_back(saved);
        open.back().kind = TagKind::COLOR;
        style.color = color;
        return true;
    }
    if (name == "size" && equals != std::string::npos) {
        int size = 0;
        if (!ReadSize(value, size)) return false;
        open.push_back(saved);
        open.back().kind = TagKind::SIZE;
        style.size = size;
        return true;
    }
    return false;
}

}  // namespace

bool RichText::NamedColor(std::string_view name, Color& out) {
    for (const NamedColorEntry& entry : NAMED_COLORS) {
        if (entry.name == name) {
            out = entry.color;
            return true;
        }
    }
    return false;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, Color color, int size, bool bold, bool markup) {
    const std::u32string points = Decode(text);
    std::vector<StyledChar> out;
    out.reserve(points.size());
    // The style outside all tags. A tag that is never closed keeps its effect to the end of the
    // text.
    StyledChar style{0, color, bold, size};
    std::vector<OpenTag> open;
    for (size_t i = 0; i < points.size(); ++i) {
        if (markup && points[i] == U'<') {
            // Takes the nearest '>'. In "a < b <b>c</b>" the first '<' yields the body " b <b",
            // which is refused, so only that '<' is output and the scan still reaches the real
            // "<b>".
            const size_t close = points.find(U'>', i + 1);
            if (close != std::u32string::npos &&
                ApplyTag(std::u32string_view(points).substr(i + 1, close - i - 1), open, style)) {
                // The loop's own increment then steps past the '>'.
                i = close;
                continue;
            }
        }
        style.codePoint = points[i];
        out.push_back(style);
    }
    return out;
}

std::string RichText::StripTags(std::string_view text) {
    std::u32string visible;
    // Colour, size and weight are placeholders, since only the code points are kept.
    for (const StyledChar& c : Parse(text, {}, 1, false, true))
        visible.push_back(c.codePoint);
    return Narrow(visible);
}

}  // namespace engine::ui

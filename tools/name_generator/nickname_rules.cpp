/*
 * Checks a nickname in one pass over its bytes: FitsTable decodes code points with NextCodePoint,
 * tests each with IsHidden and IsIdeograph, and adds up its UTF-16 length. Content that breaks the
 * rules ends in an exception from Refuse, while a wrong length gives false, so a caller can draw
 * again.
 */
#include "tools/name_generator/nickname_rules.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace {

bool IsIdeograph(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}

bool IsHidden(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool format = (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
                        c == 0xFEFF || c == 0xAD;
    const bool privateUse = (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return control || format || privateUse || surrogate;
}

[[noreturn]] void Refuse(std::string_view name, const char* why) {
    throw std::invalid_argument(fmt::format("nickname \"{}\" {}", name, why));
}

/// The code point starting at `name[at]`, moving `at` past it.
char32_t NextCodePoint(std::string_view name, size_t& at) {
    const auto lead = static_cast<unsigned char>(name[at++]);
    if (lead < 0x80) return lead;
    // Bytes 0x80 to 0xC1 cannot start a multi-byte character, so they get a trail of 0 and are
    // refused.
    const size_t trail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
    if (trail == 0 || lead > 0xF4 || at + trail > name.size()) Refuse(name, "is not valid UTF-8");
    // Keeps the lead byte's payload: 0xE4 has two trail bytes, so the mask is 0x0F and 4 remains.
    char32_t c = lead & (0x3Fu >> trail);
    for (size_t i = 0; i < trail; ++i) {
        const auto next = static_cast<unsigned char>(name[at++]);
        if ((next & 0xC0) != 0x80) Refuse(name, "is not valid UTF-8");
        c = (c << 6) | (next & 0x3Fu);
    }
    return c;
}

}  // namespace

bool NicknameRules::FitsTable(std::string_view name) {
    size_t units = 0;
    bool ideograph = false;
    for (size_t at = 0; at < name.size();) {
        const char32_t c = NextCodePoint(name, at);
        if (IsHidden(c)) Refuse(name, "holds a code point no name display shows");
        ideograph = ideograph || IsIdeograph(c);
        units += c >= 0x10000 ? 2 : 1;
    }
    // Runs before the length test, so an empty name throws too.
    if (!ideograph) Refuse(name, "has no Chinese character");
    return units >= MIN_UNITS && units <= MAX_UNITS;
}

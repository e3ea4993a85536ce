/*
 * Builds icon entries for upgrade and difficulty cards by combining shared glyphs with drawn
 * shapes. Both builders walk the distinct icon paths of their cards, take the glyph or level from
 * the last part of the path, and append parts from back to front.
 */
#include "tools/icon_generator/card_icons.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "tools/icon_generator/glyphs.h"
#include "tools/icon_generator/part_transform.h"
#include "tools/icon_generator/shape_parts.h"

using nlohmann::json;
using SP = ShapeParts;

namespace {

// Indexed by difficulty level, so its length also sets the highest level that can be drawn.
constexpr std::array<const char*, 6> DANGER = {"#51cf66", "#a9e34b", "#fcc419", "#ff922b", "#f03e3e", "#9c36b5"};

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string LastSegment(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

/// Every distinct non-empty `IconPath` of `cards`, in list order.
std::vector<std::string> DistinctIconPaths(const json& cards) {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    for (const json& card : cards) {
        const std::string path = card.value("IconPath", "");
        if (!path.empty() && seen.insert(path).second) paths.push_back(path);
    }
    return paths;
}

}  // namespace

std::vector<IconEntry> CardIcons::Upgrades(const json& upgrades) {
    std::vector<IconEntry> entries;
    for (const std::string& path : DistinctIconPaths(upgrades)) {
        const json glyph = Glyphs::For(LastSegment(path));
        if (glyph.empty()) continue;
        // Centred at (28, 28) rather than (32, 32), which leaves room for the arrow badge in the
        // upper right corner.
        IconEntry entry{path, PartTransform::Fitting(glyph, 0, {28, 28}, 48).Apply(glyph)};
        entry.parts.push_back(SP::Stroked(SP::Circle({51, 51}, 11, "#40c057"), 2, IconEntry::INK));
        entry.parts.push_back(
            SP::Polygon({{51, 59}, {58, 50}, {54, 50}, {54, 44}, {48, 44}, {48, 50}, {44, 50}}, "#ffffff"));
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<IconEntry> CardIcons::Difficulties(const json& difficulties) {
    std::vector<IconEntry> entries;
    for (const std::string& path : DistinctIconPaths(difficulties)) {
        // "Difficulty_3" gives "3"; a path that ends in no digit gives an empty string and so
        // level 0.
        const std::string digits = LastSegment(path).substr(LastSegment(path).find_last_not_of("0123456789") + 1);
        const size_t level = std::min(digits.empty() ? size_t{0} : std::stoul(digits), DANGER.size() - 1);
        IconEntry entry{path,
                        json::array({SP::Circle({32, 32}, 29, SP::Radial({26, 40}, 36, {"#ffffff", DANGER[level]}))})};
        const json skull = Glyphs::For("skull");
        SP::Append(entry.parts, PartTransform::Fitting(skull, 0, {32, 37}, 34).Apply(skull));
        // Centres the row on x = 32 with 9 between pips: level 3 starts at 23 and goes on to 32
        // and 41. The casts matter at level 0, where an unsigned level - 1 would wrap.
        const double first = 32.0 - 4.5 * (static_cast<double>(level) - 1.0);
        for (size_t pip = 0; pip < level; ++pip)
            entry.parts.push_back(SP::Stroked(SP::Circle({first + 9.0 * static_cast<double>(pip), 11}, 3.2, "#e03131"),
                                              1.5, IconEntry::INK));
        entries.push_back(std::move(entry));
    }
    return entries;
}

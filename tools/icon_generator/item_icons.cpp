/*
 * Composes each item's icon from a family tile, the family's glyph and a dark band holding two
 * letters. The first tag picks the family, a running count per family picks the tile, and a set of
 * used labels keeps the letters apart. Both the count and the set build up while the list is
 * walked, so the result depends on list order: an item inserted early can change the tiles and
 * labels of those after it.
 */
#include "tools/icon_generator/item_icons.h"

#include <cctype>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "tools/icon_generator/glyphs.h"
#include "tools/icon_generator/part_transform.h"
#include "tools/icon_generator/shape_parts.h"
#include "tools/icon_generator/stroke_letters.h"

using nlohmann::json;
using SP = ShapeParts;

namespace {

struct Family {
    const char* glyph;
    const char* light;
    const char* dark;
};

// Has to match the number of cases in the switch of Tile; a larger value would send the extra
// remainders to the default shape.
constexpr size_t TILE_SHAPES = 5;

/// The family of an item without tags (the mix bonus, the Live card).
const Family SPECIAL = {"special", "#f3f0ff", "#9775fa"};

// Built on the first call and unchanged afterwards, so references to its entries stay valid for
// the whole run.
const std::map<std::string, Family>& Families() {
    static const std::map<std::string, Family> families = {
        {"hp", {"stat_max_hp", "#ffe3e3", "#ff8787"}},
        {"armor", {"stat_armor", "#dbe4ff", "#91a7ff"}},
        {"luck", {"stat_luck", "#ebfbee", "#8ce99a"}},
        {"speed", {"stat_speed", "#fff9db", "#ffd43b"}},
        {"range", {"stat_range", "#c3fae8", "#63e6be"}},
        {"melee", {"stat_melee_damage", "#f8f9fa", "#adb5bd"}},
        {"ranged", {"stat_ranged_damage", "#d0ebff", "#74c0fc"}},
        {"elemental", {"stat_elemental_damage", "#fff4e6", "#ffa94d"}},
        {"engineering", {"stat_engineering", "#f8f0e3", "#c9a27a"}},
        {"attack_speed", {"stat_attack_speed", "#e3fafc", "#66d9e8"}},
        {"harvesting", {"stat_harvesting", "#f4fce3", "#c0eb75"}},
        {"lifesteal", {"stat_lifesteal", "#fff0f6", "#f783ac"}},
        {"dodge", {"stat_dodge", "#f3f0ff", "#b197fc"}},
        {"crit", {"stat_crit_chance", "#fff4e6", "#ff922b"}},
        {"damage", {"stat_percent_damage", "#f8f0fc", "#da77f2"}},
        {"materials", {"materials", "#e6fcf5", "#38d9a9"}},
        {"economy", {"economy", "#fff9db", "#fab005"}},
        {"exploration", {"exploration", "#fff5f5", "#ffa8a8"}},
        {"xp", {"xp", "#edf2ff", "#748ffc"}},
        {"explosive", {"explosive", "#e9ecef", "#868e96"}},
    };
    return families;
}

// Returns a reference to a table entry or to SPECIAL, not a copy, because Build counts items by
// the address of the family.
const Family& FamilyOf(const json& item) {
    const json tags = item.value("Tags", json::array());
    // Only the first tag counts; a missing or empty list, or a first tag that is not a string,
    // gives the fallback.
    if (tags.empty() || !tags[0].is_string()) return SPECIAL;
    const auto found = Families().find(tags[0].get<std::string>());
    if (found != Families().end()) return found->second;
    fmt::print(stderr, "{}: no look for the tag {}; drawn as an item without tags\n", item.value("IconPath", "?"),
               tags[0].get<std::string>());
    return SPECIAL;
}

/// The tile of the `index`-th item of a family: shapes take turns so neighbours in a family differ, and the
/// second round of shapes is lit from below and rimmed so it differs from the first.
json Tile(size_t index, const Family& family) {
    // Index 7 is in round 1 (7 / 5) with shape 2 (7 % 5): a hexagon with swapped colours and a
    // white rim. Index 10 is in round 2, which is even, so it looks like index 0 again and the
    // label tells the two apart.
    const bool secondRound = (index / TILE_SHAPES) % 2 == 1;
    const json paint = secondRound ? SP::Linear({0, 60}, {0, 4}, {family.dark, family.light})
                                   : SP::Linear({0, 60}, {0, 4}, {family.light, family.dark});
    json tile;
    switch (index % TILE_SHAPES) {
        case 0:
            tile = SP::Rect({32, 32}, {56, 56}, 12, 0, paint);
            break;
        case 1:
            tile = SP::Circle({32, 32}, 29, paint);
            break;
        case 2:
            tile = SP::Regular({32, 32}, 30, 6, 90, paint);
            break;
        case 3:
            tile = SP::Rect({32, 32}, {44, 44}, 10, 45, paint);
            break;
        default:
            tile = SP::Regular({32, 32}, 30, 8, 22.5, paint);
            break;
    }
    return secondRound ? SP::Stroked(tile, 4, "#ffffff") : tile;
}

/// The item's two letters: its initial and the first further letter no earlier item took with that initial,
/// capitals of the name tried first ("WarDrum" is WD), then its consonants, its vowels and the rest of the
/// alphabet.
std::string Label(const std::string& name, std::set<std::string>& taken) {
    // Lists the second letters in order of preference. "WarDrum" gives D, then r, r, m, then a, u,
    // then the alphabet, so once WD is taken the next tries are WR and WM. Repeated letters do no
    // harm, since a label already tried is simply refused again.
    std::string candidates;
    for (size_t i = 1; i < name.size(); ++i)
        if (std::isupper(static_cast<unsigned char>(name[i]))) candidates += name[i];
    for (size_t i = 1; i < name.size(); ++i)
        if (std::islower(static_cast<unsigned char>(name[i])) &&
            std::string("aeiou").find(name[i]) == std::string::npos)
            candidates += name[i];
    for (size_t i = 1; i < name.size(); ++i)
        if (std::string("aeiou").find(name[i]) != std::string::npos) candidates += name[i];
    candidates += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const char initial = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    for (const char candidate : candidates) {
        const std::string label{initial, static_cast<char>(std::toupper(static_cast<unsigned char>(candidate)))};
        // insert() both tests and reserves the label, so a returned pair cannot be handed out
        // again.
        if (taken.insert(label).second) return label;
    }
    // Reached when all 26 pairs for this initial are used. The single letter is not recorded, so
    // it can occur more than once.
    return {initial};
}

}  // namespace

std::vector<IconEntry> ItemIcons::Build(const json& items) {
    std::vector<IconEntry> entries;
    std::set<std::string> paths;
    std::set<std::string> labels;
    std::map<const Family*, size_t> countByFamily;
    for (const json& item : items) {
        const std::string path = item.value("IconPath", "");
        // Repeats are skipped before the family count and the labels are touched, so they use up
        // neither a tile nor a pair of letters.
        if (path.empty() || !paths.insert(path).second) continue;
        const Family& family = FamilyOf(item);
        const json glyph = Glyphs::For(family.glyph);
        // A family's count starts at 0 when it is first looked up, so its first item gets tile 0.
        IconEntry entry{path, json::array({Tile(countByFamily[&family]++, family)})};
        // The glyph's longer side becomes 34 around y = 38, so it stays within 21 to 55, clear of
        // the band, which covers 2.5 to 19.5.
        SP::Append(entry.parts, PartTransform::Fitting(glyph, 0, {32, 38}, 34).Apply(glyph));
        entry.parts.push_back(SP::Rect({32, 11}, {40, 17}, 6, 0, IconEntry::INK));
        // "Sprites/Items/Bandage" gives "Bandage". Without a slash, rfind returns npos, which
        // wraps to 0 when 1 is added, and the whole path is the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        SP::Append(entry.parts, StrokeLetters::Word(Label(name, labels), {32, 11}, 10, "#ffffff", IconEntry::INK));
        entries.push_back(std::move(entry));
    }
    return entries;
}

/*
 * Assembles the list of UI icons, pairing each output path with the JSON parts that draw it. All
 * walks StatKeys, using a key both to form the path through StatIconPath and to look up its glyph,
 * then adds three icons with fixed paths. The maximum health glyph is used twice: plain under its
 * stat path, and with a badge from StatMaxHpParts.
 */
#include "tools/icon_generator/ui_icons.h"

#include "tools/icon_generator/glyphs.h"
#include "tools/icon_generator/shape_parts.h"

using nlohmann::json;

namespace {

/// The maximum health one buys with: the heart with a plus badge, so it is not taken for the stat itself.
json StatMaxHpParts() {
    json parts = Glyphs::For("stat_max_hp");
    // The badge follows the heart, disc first, so that later parts lie over earlier ones. The bars
    // are 13 long and reach 6.5 from the shared centre, inside the disc's radius of 11.
    parts.push_back(ShapeParts::Stroked(ShapeParts::Circle({49, 15}, 11, "#ffd43b"), 2, IconEntry::INK));
    parts.push_back(ShapeParts::Rect({49, 15}, {13, 4}, 1, 0, IconEntry::INK));
    parts.push_back(ShapeParts::Rect({49, 15}, {4, 13}, 1, 0, IconEntry::INK));
    return parts;
}

}  // namespace

const std::vector<std::string>& UiIcons::StatKeys() {
    // A key added here also needs a glyph of the same name, since All passes it to Glyphs::For.
    static const std::vector<std::string> keys = {
        "stat_max_hp",
        "stat_hp_regeneration",
        "stat_lifesteal",
        "stat_percent_damage",
        "stat_melee_damage",
        "stat_ranged_damage",
        "stat_elemental_damage",
        "stat_attack_speed",
        "stat_crit_chance",
        "stat_engineering",
        "stat_range",
        "stat_armor",
        "stat_dodge",
        "stat_speed",
        "stat_luck",
        "stat_harvesting",
    };
    return keys;
}

std::string UiIcons::StatIconPath(const std::string& statKey) {
    return "Sprites/UI/Stats/" + statKey;
}

std::vector<IconEntry> UiIcons::All() {
    std::vector<IconEntry> entries;
    for (const std::string& key : StatKeys())
        entries.push_back({StatIconPath(key), Glyphs::For(key)});
    entries.push_back({"Sprites/UI/StatMaxHp", StatMaxHpParts()});
    entries.push_back({"Sprites/UI/Lock", Glyphs::For("lock")});
    entries.push_back({"Sprites/UI/Materials", Glyphs::For("materials")});
    return entries;
}

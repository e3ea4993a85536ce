/*
 * Packs the stat icons into one atlas picture and writes a table that tells where each code's cell
 * lies. A key's index in StatKeysByCode is its code, and both the cell and the table line are
 * derived from it, so picture and table agree.
 */
#include "tools/icon_generator/emoji_atlas.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/icon_generator/icon_raster.h"
#include "tools/icon_generator/ui_icons.h"

namespace {

constexpr int COLUMNS = 4;

// Code 5, "stat_dodge", sits in column 1 of the second row: x = 0.25, y = 1 - 2 * 0.25 = 0.5, side
// 0.25. Using one side for both axes needs as many rows as columns, which 16 keys in 4 columns
// give.
std::string TableLine(size_t code, const std::string& statKey) {
    const double side = 1.0 / COLUMNS;
    const size_t column = code % COLUMNS;
    const size_t rowFromTop = code / COLUMNS;
    return fmt::format("{}\t[{}]\t{}\t{}\t{}\t{}\n", statKey.substr(statKey.find('_') + 1), code, statKey,
                       static_cast<double>(column) * side, 1.0 - static_cast<double>(rowFromTop + 1) * side, side);
}

}  // namespace

const std::vector<std::string>& EmojiAtlas::StatKeysByCode() {
    // The order is the numbering: moving or inserting a key changes the icon that codes already
    // used in texts stand for.
    static const std::vector<std::string> keys = {
        "stat_armor", "stat_attack_speed",     "stat_lifesteal",   "stat_crit_chance",   "stat_percent_damage",
        "stat_dodge", "stat_elemental_damage", "stat_engineering", "stat_harvesting",    "stat_max_hp",
        "stat_luck",  "stat_melee_damage",     "stat_range",       "stat_ranged_damage", "stat_hp_regeneration",
        "stat_speed",
    };
    return keys;
}

void EmojiAtlas::Write(const std::filesystem::path& dataDir, const std::vector<IconEntry>& entries) {
    const std::vector<std::string>& keys = StatKeysByCode();
    const int rows = static_cast<int>((keys.size() + COLUMNS - 1) / COLUMNS);
    engine::Image atlas(COLUMNS * IconEntry::SIZE, rows * IconEntry::SIZE);
    std::string table = "name\tcode\tstat\tx\ty\tsize\n";
    for (size_t code = 0; code < keys.size(); ++code) {
        const std::string path = UiIcons::StatIconPath(keys[code]);
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const IconEntry& candidate) { return candidate.path == path; });
        // Thrown inside the loop, before either file is touched, so a missing icon leaves earlier
        // output as it was.
        if (entry == entries.end()) throw std::runtime_error("no icon for the emoji of " + keys[code]);
        IconRaster::Paste(atlas, IconRaster::Draw(*entry), static_cast<int>(code % COLUMNS) * IconEntry::SIZE,
                          static_cast<int>(code / COLUMNS) * IconEntry::SIZE);
        table += TableLine(code, keys[code]);
    }
    std::filesystem::create_directories(dataDir / "UI");
    if (!atlas.SavePng((dataDir / "UI" / "emoji_atlas.png").string()))
        throw std::runtime_error("cannot write the emoji atlas");
    // Binary mode keeps the line ends as plain "\n" on every platform.
    std::ofstream file(dataDir / "UI" / "emoji.txt", std::ios::binary | std::ios::trunc);
    file << table;
    if (!file) throw std::runtime_error("cannot write the emoji table");
}

/*
 * Collects the full list of icons in one fixed order: the UI icons, then weapons, characters,
 * items, upgrades and difficulties. The five card lists are loaded before anything is drawn, so an
 * unreadable document stops the run before any icon is made. Weapons and characters reuse existing
 * drawings, while the other cards get composed icons. A closing check compares the finished list
 * with every card's path.
 */
#include "tools/icon_generator/icon_catalog.h"

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/icon_generator/card_icons.h"
#include "tools/icon_generator/drawing_icons.h"
#include "tools/icon_generator/item_icons.h"
#include "tools/icon_generator/ui_icons.h"

using nlohmann::json;

namespace {

constexpr double WEAPON_LEAN = 45.0;
constexpr double WEAPON_SIZE = 58.0;
constexpr double BODY_SIZE = 58.0;

/// The card list under `key` of the content document `content/<file>`.
json CardList(const std::filesystem::path& dataDir, const std::string& file, const std::string& key) {
    std::ifstream stream(dataDir / "content" / file);
    // With exceptions turned off, bad JSON comes back as a discarded value. A file that does not
    // open is given the same value, so one test below covers both failures.
    const json document = stream.is_open() ? json::parse(stream, nullptr, false) : json(json::value_t::discarded);
    // The order matters: indexing a const document by a key it lacks is undefined, so contains()
    // has to come first.
    if (document.is_discarded() || !document.contains(key) || !document[key].is_array())
        throw std::runtime_error("cannot read the list " + key + " of content/" + file);
    return document[key];
}

/// Icons reusing the drawing `<IconPath><suffix>.json` of each card, once per path.
void AddDrawings(std::vector<IconEntry>& entries, const std::filesystem::path& dataDir, const json& cards,
                 const std::string& sourceSuffix, double degrees, double size) {
    std::set<std::string> done;
    for (const json& card : cards) {
        const std::string path = card.value("IconPath", "");
        // The first card with a path decides; later ones with the same path, and cards without a
        // path, add nothing.
        if (path.empty() || !done.insert(path).second) continue;
        entries.push_back(DrawingIcons::Fitted(path, dataDir / (path + sourceSuffix + ".json"), degrees, size));
    }
}

void Append(std::vector<IconEntry>& entries, std::vector<IconEntry> more) {
    for (IconEntry& entry : more)
        entries.push_back(std::move(entry));
}

// Looks at paths alone, so it has to run after every source has added its entries.
void RequireIconsFor(const std::vector<IconEntry>& entries, const json& cards) {
    std::set<std::string> made;
    for (const IconEntry& entry : entries)
        made.insert(entry.path);
    for (const json& card : cards) {
        const std::string path = card.value("IconPath", "");
        if (!path.empty() && !made.contains(path)) throw std::runtime_error("no icon is drawn for " + path);
    }
}

}  // namespace

std::vector<IconEntry> IconCatalog::All(const std::filesystem::path& dataDir) {
    const json weapons = CardList(dataDir, "weapons.json", "AllWeapon");
    const json characters = CardList(dataDir, "characters.json", "AllCharacter");
    const json items = CardList(dataDir, "items.json", "AllProp");
    const json upgrades = CardList(dataDir, "upgrades.json", "AllLevelUpCards");
    const json difficulties = CardList(dataDir, "difficulties.json", "AllDifficulty");

    std::vector<IconEntry> entries = UiIcons::All();
    AddDrawings(entries, dataDir, weapons, "_InGame", WEAPON_LEAN, WEAPON_SIZE);
    AddDrawings(entries, dataDir, characters, "_Body", 0.0, BODY_SIZE);
    Append(entries, ItemIcons::Build(items));
    Append(entries, CardIcons::Upgrades(upgrades));
    Append(entries, CardIcons::Difficulties(difficulties));
    for (const json* cards : {&weapons, &characters, &items, &upgrades, &difficulties})
        RequireIconsFor(entries, *cards);
    return entries;
}

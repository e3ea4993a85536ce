/*
 * Turns the layout document into a GameLevelLayout. Load fetches the text and Read fills in a
 * layout that starts with the built-in values, so a field that cannot be used leaves its default
 * standing. Neither method fails towards the caller: problems are reported and a layout is
 * returned in any case.
 */
#include "scenes/game_level/game_level_layout.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/json_fields.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_library.h"

namespace {

// Half-extents of the ground in pixels: smaller leaves no room to fight, larger overflows the physics sizes.
constexpr engine::ValueRange<float> MAP_HALF_EXTENT{64.0f, 16384.0f};
// Ornaments at map factor 1; the map caps the scattered total as well.
constexpr engine::ValueRange<int> ORNAMENT_COUNT{0, 1000};

}  // namespace

GameLevelLayout GameLevelLayout::Load() {
    std::optional<std::string> text = engine::Resources::LoadText(PATH);
    if (!text) {
        engine::Log::Error("GameLevel: no layout at {}; using built-in sizes and no map look", PATH);
        return {};
    }
    return Read(*text, PATH);
}

GameLevelLayout GameLevelLayout::Read(std::string_view text, std::string_view path) {
    GameLevelLayout layout;
    engine::JsonFields fields{std::string(path)};
    std::optional<nlohmann::json> document = fields.Parse(text);
    // Without a readable object at the top there is nothing to look up, so the untouched defaults
    // go back.
    if (!document || !fields.ExpectObject(*document)) return layout;
    std::vector<float> size;
    if (fields.ReadInRange(*document, "MapSize", size, MAP_HALF_EXTENT)) {
        // Read into a separate vector because the count needs its own check. [800, 600] replaces
        // the default; [800] is reported and leaves 1024 by 1024, never a half-changed size.
        if (size.size() == 2) {
            layout.mapSize = {size[0], size[1]};
        } else {
            fields.Report("MapSize", fmt::format("expected [x, y], found {} values; using [{}, {}]", size.size(),
                                                 layout.mapSize.x, layout.mapSize.y));
        }
    }
    fields.ReadInRange(*document, "OrnamentCount", layout.ornamentCount, ORNAMENT_COUNT);
    fields.Read(*document, "Ground", layout.ground);
    fields.Read(*document, "LiveModeCircle", layout.circle);
    fields.ForEachElement(*document, "mapInfors", [&](engine::JsonFields& look, const nlohmann::json& value) {
        MapMananger::MapInfor info;
        std::vector<std::string> ornaments;
        look.Read(value, "Name", info.Name);
        look.Read(value, "Color", info.Color);
        look.Read(value, "Ornamentals", ornaments);
        for (const std::string& ornament : ornaments) {
            // An ornament whose sprite does not load is left out, so the list holds no null
            // sprites. The look itself is still added, perhaps with no ornaments.
            if (auto sprite = engine::SpriteLibrary::Load(ornament)) info.Ornamentals.push_back(std::move(sprite));
        }
        layout.looks.push_back(std::move(info));
    });
    return layout;
}

#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "tools/icon_generator/icon_entry.h"

/// The item cards' icons: a tile in the colour of the item's family (its first tag) carrying the family's
/// glyph and a two-letter label of its own; items of one family differ in tile shape and label.
class ItemIcons final {
public:
    /// One icon per distinct `IconPath` of `items` (the `AllProp` list), in list order.
    static std::vector<IconEntry> Build(const nlohmann::json& items);
};

#pragma once

#include <string>
#include <vector>

#include "tools/icon_generator/icon_entry.h"

/// The stat icons "Sprites/UI/Stats/<stat key>" and the UI's own: "Sprites/UI/StatMaxHp", "Sprites/UI/Lock",
/// "Sprites/UI/Materials".
class UiIcons final {
public:
    /// The 16 stat keys, in the order the stat panel lists them.
    static const std::vector<std::string>& StatKeys();
    static std::string StatIconPath(const std::string& statKey);
    static std::vector<IconEntry> All();
};

#pragma once

#include <filesystem>
#include <vector>

#include "tools/icon_generator/icon_entry.h"

/// Every icon the game's content and UI name, made from the content documents under the resources root.
class IconCatalog final {
public:
    /// Throws std::runtime_error when a content document or a reused drawing cannot be read, or when a card's
    /// `IconPath` would be left without an icon.
    static std::vector<IconEntry> All(const std::filesystem::path& dataDir);
};

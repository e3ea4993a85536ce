#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/icon_generator/icon_entry.h"

/// One picture of every icon at the size the cards show it, on the grey of a card, to look them over together;
/// the box sprites follow, scaled up to the same size.
class ContactSheet final {
public:
    /// Throws std::runtime_error when an icon cannot be drawn or the file cannot be written.
    static void Write(const std::filesystem::path& file, const std::vector<IconEntry>& entries,
                      const std::vector<std::filesystem::path>& extraDrawings);
};

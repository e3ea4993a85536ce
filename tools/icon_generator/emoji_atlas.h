#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/icon_generator/icon_entry.h"

/// The picture atlas of the icon codes in texts ("[0]" … "[15]"): `UI/emoji_atlas.png`, the 16 stat icons in a
/// 4 × 4 grid, and its table `UI/emoji.txt` (a header, then per code: name, code, stat key, and the cell's
/// lower-left corner and side in texture coordinates, y up).
class EmojiAtlas final {
public:
    /// The stat key of each code, by code number.
    static const std::vector<std::string>& StatKeysByCode();
    /// Writes both files under `dataDir`, drawing each stat's icon from `entries`; throws std::runtime_error
    /// when an icon is missing or a file cannot be written.
    static void Write(const std::filesystem::path& dataDir, const std::vector<IconEntry>& entries);
};

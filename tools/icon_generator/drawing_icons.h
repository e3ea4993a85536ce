#pragma once

#include <filesystem>
#include <string>

#include "tools/icon_generator/icon_entry.h"

/// Icons that reuse a drawing the game already has: a weapon's in-game shape leant up to the right, a
/// character's body standing upright, scaled to fill the icon.
class DrawingIcons final {
public:
    /// The icon `path` made of the shape description file `source`, turned by `degrees` and filling `size`
    /// pixels; throws std::runtime_error when the file cannot be read or is no description.
    static IconEntry Fitted(const std::string& path, const std::filesystem::path& source, double degrees, double size);
};

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

/// Sprites by resources path, as `Resources` serves texts: "shapes/player" is the picture
/// `<root>/shapes/player.png` when there is one, else the sprite drawn from the shape description
/// `<root>/shapes/player.json`. Loaded sprites are cached until released.
class SpriteLibrary final {
public:
    /// The sprite at `path`, or null when there is none or it cannot be made (logged as an error).
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    /// A sprite drawn from a description's JSON text, uncached; null (logged) when the text is bad.
    static std::shared_ptr<const Sprite> FromShapeJson(std::string_view json, std::string_view name);
    /// Serves `sprite` under `path` from now on (art made in code, tests).
    static void Register(std::string_view path, std::shared_ptr<const Sprite> sprite);
    static void Release(std::string_view path);
    static void ReleaseAll();
};

}  // namespace engine

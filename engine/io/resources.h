#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Loads assets from the resources root (the game's `data/` folder) by path without extension:
/// "Singletons/GameData" is `data/Singletons/GameData.json`. Loaded texts are cached until released.
class Resources final {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();

    /// The text of the asset at `path` (tried with ".json", ".txt" and as given), or none when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
    static void Release(std::string_view path);
    static void ReleaseAll();

private:
    static std::map<std::string, std::string, std::less<>>& Cache();
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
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
    /// A missing asset is logged with its path once and stays missing, without another search, until released.
    static std::optional<std::string> LoadText(std::string_view path);
    /// The file of the asset at `path`, tried with each of `extensions` in turn, or none when there is none; a
    /// missing asset is logged once and remembered as LoadText does. For assets that are not text (sounds).
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         std::initializer_list<const char*> extensions);
    /// Forgets the text, or the absence, of `path`: the next LoadText reads the disk again.
    static void Release(std::string_view path);
    static void ReleaseAll();

private:
    struct Cache {
        std::map<std::string, std::string, std::less<>> texts;
        std::set<std::string, std::less<>> missing;
    };
    static Cache& TheCache();
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The application's persistent data folder: where the game keeps files of its own between runs (voice
/// messages, the voice SDK's log). Main thread only.
class PersistentData final {
public:
    /// The folder of the game's own files below the user's data base, `$XDG_DATA_HOME/marrowvale` or
    /// `~/.local/share/marrowvale`.
    static constexpr std::string_view GAME_FOLDER = "marrowvale";

    /// `game` below the user's data base ($XDG_DATA_HOME, else ~/.local/share, else the temporary folder),
    /// created if need be; a folder that cannot be created is logged and its path returned all the same.
    static std::string UserFolder(std::string_view game);
    /// The persistent data folder: the override while one is set, else `UserFolder(GAME_FOLDER)`. No trailing
    /// separator.
    static std::string Path();
    /// Makes `Path` answer `folder` (tests, or a run that keeps its files elsewhere); none goes back to the
    /// user's folder. The folder is taken as it is, not created.
    static void Override(std::optional<std::string> folder);
    /// Deletes the file at `path` when there is one; whether a file was deleted. A failure is logged.
    static bool DeleteFile(const std::string& path);
    /// No override, as at launch.
    static void Reset() { Override(std::nullopt); }
};

}  // namespace engine

/*
 * Works out where the game's own files live and deletes single files. Path prefers the override
 * held in a function-local static and otherwise builds the user's folder anew, creating it on the
 * way.
 */
#include "engine/io/persistent_data.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

std::optional<std::string>& OverriddenFolder() {
    static std::optional<std::string> folder;
    return folder;
}

std::filesystem::path UserDataBase() {
    // A variable that is set but empty counts as unset, so the next choice is tried.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share";
    return std::filesystem::temp_directory_path();
}

}  // namespace

std::string PersistentData::UserFolder(std::string_view game) {
    const std::filesystem::path folder = UserDataBase() / game;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("persistent data: cannot create {}: {}", folder.string(), error.message());
    return folder.string();
}

std::string PersistentData::Path() {
    if (const std::optional<std::string>& folder = OverriddenFolder()) return *folder;
    return UserFolder(GAME_FOLDER);
}

void PersistentData::Override(std::optional<std::string> folder) {
    OverriddenFolder() = std::move(folder);
}

bool PersistentData::DeleteFile(const std::string& path) {
    std::error_code error;
    // A missing file returns false without setting error, so only a real failure is logged.
    const bool deleted = std::filesystem::remove(path, error);
    if (error) Log::Error("persistent data: cannot delete {}: {}", path, error.message());
    return deleted;
}

}  // namespace engine

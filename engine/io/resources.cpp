/*
 * Finds assets by relative path under one root folder and remembers the outcome in a process-wide
 * cache: texts that were read and paths that had no file. LoadText asks the texts first, then
 * FindFile, which asks the missing paths before it touches the disk. Entries are keyed by relative
 * path alone, so changing the root has to drop them all. No lock guards the root or the cache.
 */
#include "engine/io/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string& RootPath() {
    static std::string root = "data";
    return root;
}

// An empty file gives an empty text, not none: only a file that cannot be opened does that.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("resources: cannot read {}", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void Resources::SetRoot(std::string root) {
    RootPath() = std::move(root);
    ReleaseAll();
}

const std::string& Resources::Root() {
    return RootPath();
}

Resources::Cache& Resources::TheCache() {
    static Cache cache;
    return cache;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    Cache& cache = TheCache();
    if (auto it = cache.texts.find(path); it != cache.texts.end()) return it->second;
    std::optional<std::filesystem::path> file = FindFile(path, {".json", ".txt", ""});
    if (!file) return std::nullopt;
    std::optional<std::string> text = ReadFile(*file);
    // A file that was found but could not be read enters neither cache, so the next call tries it
    // again.
    if (text) cache.texts.emplace(std::string(path), *text);
    return text;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<const char*> extensions) {
    Cache& cache = TheCache();
    if (cache.missing.contains(path)) return std::nullopt;
    // Asset paths are relative and stay inside the root.
    std::filesystem::path relative(path);
    // Joining an absolute path would replace the root altogether. ".." is refused anywhere in the
    // text, so "a..b" fails too.
    if (relative.is_absolute() || path.find("..") != std::string_view::npos) {
        Log::Error("resources: refusing path outside the resources root: {}", Log::Excerpt(path));
        return std::nullopt;
    }
    std::filesystem::path base = std::filesystem::path(RootPath()) / relative;
    std::string tried;
    for (const char* extension : extensions) {
        std::filesystem::path file = base;
        // Appends to the name as it stands: "level.1" becomes "level.1.json", where
        // replace_extension would give "level.json".
        file += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
        tried += tried.empty() ? "" : ", ";
        tried += file.string();
    }
    // Said once: callers that ask every frame would otherwise search the disk, and the log, every frame.
    Log::Error("resources: no file for \"{}\": looked for {}", Log::Excerpt(path), tried);
    cache.missing.emplace(path);
    return std::nullopt;
}

void Resources::Release(std::string_view path) {
    Cache& cache = TheCache();
    if (auto it = cache.texts.find(path); it != cache.texts.end()) cache.texts.erase(it);
    if (auto it = cache.missing.find(path); it != cache.missing.end()) cache.missing.erase(it);
}

void Resources::ReleaseAll() {
    TheCache() = Cache{};
}

}  // namespace engine

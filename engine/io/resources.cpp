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

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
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

std::map<std::string, std::string, std::less<>>& Resources::Cache() {
    static std::map<std::string, std::string, std::less<>> cache;
    return cache;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // Asset paths are relative and stay inside the root.
    std::filesystem::path relative(path);
    if (relative.is_absolute() || path.find("..") != std::string_view::npos) {
        Log::Error("resources: refusing path outside the resources root: {}", path);
        return std::nullopt;
    }
    std::filesystem::path base = std::filesystem::path(RootPath()) / relative;
    for (const char* extension : {".json", ".txt", ""}) {
        std::filesystem::path file = base;
        file += extension;
        if (std::optional<std::string> text = ReadFile(file)) {
            cache.emplace(std::string(path), *text);
            return text;
        }
    }
    return std::nullopt;
}

void Resources::Release(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) cache.erase(it);
}

void Resources::ReleaseAll() {
    Cache().clear();
}

}  // namespace engine

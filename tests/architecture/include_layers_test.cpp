/*
 * Checks the game's #include lines against its layering. ReadIncludes scans the source folders
 * into a flat list of file, target and quote style, and LayerOf and FolderOf map paths to ranks
 * and folders. Over that shared list the tests refuse an include of a higher layer, a cycle
 * between folders, and a platform library header outside the engine. Each test builds a string of
 * what it found and expects it to be empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lower layers first; a file may include its own layer and those below it.
struct Layer {
    int rank;
    std::vector<std::string> folders;
};
const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = {
        {0, {"engine"}},     {1, {"core/framework"}},
        {2, {"core/audio"}}, {3, {"core/run", "core/units", "core/players", "core/content", "combat"}},
        {4, {"ui"}},         {5, {"services", "lobby"}},
        {6, {"scenes"}},     {7, {"app"}},
    };
    return layers;
}
// Must equal the rank of the core/run entry above, as FolderOf compares against it.
constexpr int RUN_MODEL = 3;

// The added slash makes whole folder names match: "engine/x.h" is in "engine", "engine_x/y.h" is
// not. Null means the path is in no layer, as with a standard header.
const Layer* LayerOf(const std::string& path) {
    for (const Layer& layer : Layers()) {
        for (const std::string& folder : layer.folders) {
            if (path.starts_with(folder + "/")) return &layer;
        }
    }
    return nullptr;
}

// Two levels deep ("engine/core", "combat/weapons"); the run model's folders count as one, since they may
// include each other.
std::string FolderOf(const std::string& path) {
    const Layer* layer = LayerOf(path);
    if (layer != nullptr && layer->rank == RUN_MODEL) return "run model";
    // "engine/core/log.h" gives "engine/core"; "app/main.cpp" has no second slash and gives "app".
    size_t first = path.find('/');
    size_t second = path.find('/', first + 1);
    return path.substr(0, second == std::string::npos ? first : second);
}

struct Include {
    std::string file;
    std::string target;
    bool quoted;
};

std::vector<Include> ReadIncludes() {
    const fs::path root = fs::path(MARROWVALE_DATA_DIR).parent_path();
    // Anchored at the line start, so an include behind // does not count. Group 1 is the opening
    // quote or bracket, group 2 the path.
    static const std::regex directive(R"re(^\s*#\s*include\s*([<"])([^">]+)[">])re");
    std::vector<Include> includes;
    for (const char* top : {"engine", "core", "combat", "ui", "services", "lobby", "scenes", "app"}) {
        // The directory iterator throws on a missing folder.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            // Forward slashes on every platform, as the layer prefixes expect.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, directive)) includes.push_back({file, match[2], match[1] == "\""});
            }
        }
    }
    return includes;
}

const std::vector<Include>& GameIncludes() {
    static const std::vector<Include> includes = ReadIncludes();
    return includes;
}

TEST(IncludeLayersTest, NoFileIncludesALayerAboveItsOwn) {
    const std::vector<Include>& includes = GameIncludes();
    // An empty list would make the loop below pass without checking anything.
    ASSERT_GT(includes.size(), 100u) << "the source tree was not found";
    std::string upward;
    for (const Include& include : includes) {
        if (!include.quoted) continue;
        const Layer* from = LayerOf(include.file);
        const Layer* to = LayerOf(include.target);
        // Equal ranks pass: services (5) may include ui (4) or lobby (5), but ui including
        // services is reported.
        if (from != nullptr && to != nullptr && to->rank > from->rank)
            upward += "\n  " + include.file + " includes " + include.target;
    }
    EXPECT_TRUE(upward.empty()) << "upward includes:" << upward;
}

TEST(IncludeLayersTest, FoldersOutsideTheRunModelFormNoIncludeCycle) {
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& include : GameIncludes()) {
        if (!include.quoted || LayerOf(include.target) == nullptr) continue;
        std::string from = FolderOf(include.file);
        std::string to = FolderOf(include.target);
        if (from != to) edges[from].insert(to);
    }
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        for (const std::string& next : edges[folder]) {
            if (!cycle.empty()) break;
            // A folder still on the path closes a cycle. One not seen yet reads as 0, the map's
            // default, and is searched; a finished one is skipped, since what it reaches has been
            // searched already.
            if (state[next] == 1) {
                // With path a, b, c and c including b, this writes b → c → b.
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    cycle += *it + " → ";
                cycle += next;
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    // visit may add empty entries through edges[folder]; inserting into a std::map leaves this
    // loop's iterators valid.
    for (const auto& [folder, targets] : edges) {
        if (state[folder] == 0 && cycle.empty()) visit(folder);
    }
    EXPECT_TRUE(cycle.empty()) << "include cycle: " << cycle;
}

TEST(IncludeLayersTest, OnlyTheEngineIncludesThePlatformLibraries) {
    static const std::regex platform(R"(^(SDL2?/|SDL[_.]|box2d/|AL/|sndfile|curl/|sqlite3|pugixml))");
    std::string leaks;
    for (const Include& include : GameIncludes()) {
        if (include.quoted || include.file.starts_with("engine/")) continue;
        if (std::regex_search(include.target, platform)) leaks += "\n  " + include.file + " includes " + include.target;
    }
    EXPECT_TRUE(leaks.empty()) << "platform headers outside the engine:" << leaks;
}

}  // namespace

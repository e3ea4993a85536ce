// Draws the icons of every card the content names, the stat icons and the UI's own icons as shape descriptions
// under the resources root, and the emoji atlas of the stat icons with its table. The same command always
// writes the same bytes. Exits with 0 when every file was written, 1 on a read or write failure, 2 on bad
// arguments.

#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/icon_generator/contact_sheet.h"
#include "tools/icon_generator/emoji_atlas.h"
#include "tools/icon_generator/icon_catalog.h"

namespace {

void WriteDescriptions(const std::filesystem::path& dataDir, const std::vector<IconEntry>& entries) {
    for (const IconEntry& entry : entries) {
        const std::filesystem::path file = dataDir / (entry.path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream << entry.Text();
        if (!stream) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's generated icons and the emoji atlas under the resources root."};
    std::string dataDir = MARROWVALE_DATA_DIR;
    std::string sheet;
    app.add_option("out-dir", dataDir, "the resources root (the game's data/ folder)")->capture_default_str();
    app.add_option("--sheet", sheet, "also write a PNG of every icon side by side, to look them over");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }

    try {
        const std::vector<IconEntry> entries = IconCatalog::All(dataDir);
        WriteDescriptions(dataDir, entries);
        EmojiAtlas::Write(dataDir, entries);
        if (!sheet.empty())
            ContactSheet::Write(sheet, entries,
                                {std::filesystem::path(dataDir) / "shapes" / "box.json",
                                 std::filesystem::path(dataDir) / "shapes" / "legendary_box.json"});
        fmt::print("wrote {} icons and the emoji atlas under {}\n", entries.size(), dataDir);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}

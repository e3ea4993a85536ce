// Synthesises every sound effect and music track of the game and writes them as Ogg Vorbis files under the
// resources root, with a list of the clips in each top folder. The same command always writes the same bytes.
// Exits with 0 when every file was written, 1 on a write failure, 2 on bad arguments.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/sound_generator/effect_sounds.h"
#include "tools/sound_generator/music_composer.h"
#include "tools/sound_generator/ogg_writer.h"

namespace {

constexpr uint32_t NOISE_SEED = 20261230;
constexpr const char* EXTENSION = ".ogg";
constexpr const char* CATALOG_NAME = "clips.txt";

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's synthesised sound effects and music under the resources root."};
    std::string dataDir = MARROWVALE_DATA_DIR;
    app.add_option("out-dir", dataDir, "the resources root (the game's data/ folder)")->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }

    std::vector<SoundEntry> entries = EffectSounds::All();
    for (SoundEntry& track : MusicComposer::All())
        entries.push_back(std::move(track));

    // Clip paths by top folder ("Sounds", "Music"), sorted, for each folder's list.
    std::map<std::string, std::set<std::string>> catalogs;
    try {
        for (const SoundEntry& entry : entries) {
            const std::filesystem::path file = std::filesystem::path(dataDir) / (entry.path + EXTENSION);
            std::filesystem::create_directories(file.parent_path());
            OggWriter::Write(file, entry.sequence.Render(entry.sampleRate, entry.peak, NOISE_SEED), entry.sampleRate,
                             entry.quality);
            catalogs[entry.path.substr(0, entry.path.find('/'))].insert(entry.path);
        }
        for (const auto& [folder, paths] : catalogs) {
            std::ofstream list(std::filesystem::path(dataDir) / folder / CATALOG_NAME, std::ios::trunc);
            for (const std::string& path : paths)
                list << path << '\n';
            if (!list) throw std::runtime_error("cannot write the clip list of " + folder);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    fmt::print("wrote {} clips under {}\n", entries.size(), dataDir);
    return 0;
}

/*
 * Cross-checks three views of the sound clips: the list in each folder's clips.txt, the .ogg files
 * on disk, and the paths quoted in the game's code and JSON. Each view is reduced to a set of
 * slash-separated paths without extension, relative to the data folder, so the sets compare
 * directly. List and disk must match exactly, whereas the names the game uses need only be
 * contained in the lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& DataDir() {
    static const fs::path data = MARROWVALE_DATA_DIR;
    return data;
}

// The clips the generator lists for a top folder ("Sounds" or "Music"), as resources paths without extension.
std::set<std::string> ListedClips(const std::string& folder) {
    std::set<std::string> clips;
    // A missing list gives an empty set here, which the tests catch by expecting it not to be
    // empty.
    std::ifstream in(DataDir() / folder / "clips.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) clips.insert(line);
    return clips;
}

std::set<std::string> ClipFilesIn(const std::string& folder) {
    std::set<std::string> clips;
    for (const auto& entry : fs::recursive_directory_iterator(DataDir() / folder)) {
        if (entry.path().extension() != ".ogg") continue;
        // Taken relative to the data folder rather than `folder`, so the top folder stays in the
        // name: Sounds/a/b.ogg becomes "Sounds/a/b", as in the list.
        fs::path relative = fs::relative(entry.path(), DataDir());
        clips.insert(relative.replace_extension().generic_string());
    }
    return clips;
}

// Every "Sounds/…" or "Music/…" literal in the game's code and content.
std::set<std::string> ClipsNamedByTheGame() {
    const fs::path root = DataDir().parent_path();
    static const std::regex literal(R"re("((?:Sounds|Music)/[A-Za-z0-9_/]+)")re");
    std::set<std::string> named;
    for (const char* top : {"core", "combat", "ui", "scenes", "data/content"}) {
        // The directory iterator throws on a folder that does not exist, so absent ones are
        // skipped first.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp" && extension != ".json") continue;
            std::ifstream in(entry.path());
            // The matches below point into this string, so it has to outlive the loop over them.
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
                named.insert((*it)[1]);
        }
    }
    return named;
}

bool IsOggVorbis(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(35, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // An Ogg page header takes 27 bytes plus one for its single segment size, so the first packet
    // starts at byte 28 with the type byte 1 and "vorbis". That makes 28 + 7 = 35 bytes to read; a
    // shorter file leaves the stream failed and gives false.
    return in && head.starts_with("OggS") && head.substr(28, 7) == "\x01vorbis";
}

}  // namespace

TEST(SoundClipsTest, EachFolderHoldsExactlyTheClipsItLists) {
    for (const char* folder : {"Sounds", "Music"}) {
        const std::set<std::string> listed = ListedClips(folder);
        EXPECT_FALSE(listed.empty()) << folder;
        EXPECT_EQ(listed, ClipFilesIn(folder)) << folder;
    }
}

TEST(SoundClipsTest, EveryListedClipIsAnOggVorbisStream) {
    for (const char* folder : {"Sounds", "Music"})
        for (const std::string& clip : ListedClips(folder))
            EXPECT_TRUE(IsOggVorbis(DataDir() / (clip + ".ogg"))) << clip;
}

TEST(SoundClipsTest, EveryClipTheGameNamesIsGenerated) {
    std::set<std::string> generated = ListedClips("Sounds");
    generated.merge(ListedClips("Music"));
    const std::set<std::string> named = ClipsNamedByTheGame();
    // With no names found, the loop below would pass without checking anything.
    EXPECT_FALSE(named.empty());
    for (const std::string& clip : named)
        EXPECT_TRUE(generated.contains(clip)) << clip << " has no clip in data/";
}

/*
 * Hands the reader a list of files in a scratch folder and a preference store, then checks where
 * the identifier comes from. The first file with something in it wins; when there is none, an id
 * is made and kept in the store, so later reads give the same one.
 */
#include "engine/io/device_identifier.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/io/player_prefs.h"

namespace {

class DeviceIdentifierTest : public ::testing::Test {
protected:
    DeviceIdentifierTest() {
        // Clears what an earlier process with the same number may have left behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~DeviceIdentifierTest() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary that closes at the end of its statement, so the text is in the
    // file before the path is returned. Callers keep the returned string in a variable, because
    // the file lists hold only views.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }

    // The process number keeps test processes that run at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marrowvale-device-id-" + std::to_string(::getpid()));
    engine::PreferenceStore prefs;
};

TEST_F(DeviceIdentifierTest, TheFirstMachineIdThatHoldsSomethingIsTheIdentifier) {
    const std::string missing = (folder / "missing").string();
    const std::string blank = Write("blank", " \n\n");
    const std::string empty = Write("empty", "");
    const std::string first = Write("first", "  4c4c4544004d3610804bb4c04f4d3732 \nsecond line\n");
    const std::string second = Write("second", "d3f1c2b0a9e8d7c6b5a4f3e2d1c0b9a8\n");

    const std::array<std::string_view, 5> files{missing, blank, empty, first, second};
    // The missing, blank and empty files are passed over. From the fourth, only the first line is
    // taken, without the spaces around it.
    EXPECT_EQ(engine::DeviceIdentifier::Read(files, prefs), "4c4c4544004d3610804bb4c04f4d3732");
    const std::array<std::string_view, 3> later{missing, empty, second};
    EXPECT_EQ(engine::DeviceIdentifier::Read(later, prefs), "d3f1c2b0a9e8d7c6b5a4f3e2d1c0b9a8");
    // An id found in a file is not copied into the preferences.
    EXPECT_FALSE(prefs.HasKey(engine::DeviceIdentifier::PREFS_KEY));
}

TEST_F(DeviceIdentifierTest, WithoutAMachineIdAMadeIdIsKeptInThePreferencesFromRunToRun) {
    const std::string file = (folder / "prefs.db").string();
    const std::string blank = Write("blank", "\n");
    const std::array<std::string_view, 1> files{blank};
    std::string made;
    {
        // The inner block closes this store before the same file is opened again, as happens
        // between two runs.
        engine::PreferenceStore firstRun(file);
        made = engine::DeviceIdentifier::Read(files, firstRun);
        EXPECT_TRUE(std::regex_match(made, std::regex("[0-9a-f]{32}"))) << made;
        EXPECT_EQ(engine::DeviceIdentifier::Read(files, firstRun), made);
    }
    engine::PreferenceStore nextRun(file);
    EXPECT_EQ(engine::DeviceIdentifier::Read(files, nextRun), made);

    // This store has no file and starts empty, so a new id has to be made.
    engine::PreferenceStore otherDevice;
    EXPECT_NE(engine::DeviceIdentifier::Read(files, otherDevice), made);
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/loopback_server.h"
#include "tests/support/shell_command.h"

namespace {

constexpr const char* CONFIG = "/Vantomel/ClientConfig/1.00/ClientDynamicConfig_17.json";

/// Whole headless runs of the game binary from a fresh preference file.
class StartupE2ETest : public ::testing::Test {
protected:
    // The preferences get a folder of their own: the analytics records are written beside them.
    StartupE2ETest() : userData(TempFile("-user")), prefs(userData / "prefs.db"), errorsFile(TempFile(".err")) {
        std::filesystem::remove_all(userData);
        std::filesystem::create_directories(userData);
    }
    ~StartupE2ETest() override {
        std::filesystem::remove_all(userData);
        std::filesystem::remove(errorsFile);
    }

    static std::filesystem::path TempFile(const std::string& suffix) {
        return std::filesystem::temp_directory_path() /
               (std::string("marrowvale-e2e-") + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix);
    }

    /// Runs the game with `arguments` and returns what it printed on standard output; `status` gets its exit
    /// status and `errors` what it printed on standard error.
    std::string Run(const std::string& arguments) {
        std::string command = std::string(MARROWVALE_BINARY) + " --headless --autoplay --fixed-dt 0.016667 --prefs " +
                              prefs.string() + " " + arguments + " 2>" + errorsFile.string();
        const test::CommandResult result = test::RunShellCommand(command);
        status = result.status;
        std::ifstream in(errorsFile);
        std::stringstream text;
        text << in.rdbuf();
        errors = text.str();
        return result.output;
    }
    static std::string Bundled() {
        std::ifstream in(std::string(MARROWVALE_DATA_DIR) + "/config" + CONFIG);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// A fresh preference file, as on a first start.
    void Clean() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(prefs.string() + suffix);
    }

    std::filesystem::path userData;
    std::filesystem::path prefs;
    std::filesystem::path errorsFile;
    int status = -1;
    std::string errors;
};

// The scene lines of a start that gets through start-up to `last`.
std::string ScenesTo(const std::string& last) {
    return "scene: Privacy\nscene: FirstScene\n" + (last == "FirstScene" ? std::string() : "scene: " + last + "\n");
}

TEST_F(StartupE2ETest, AFreshStartReachesTheMenuWithTheBundledConfiguration) {
    // The bot goes on from the menu to choose its run.
    EXPECT_THAT(Run("--frames 300"), ::testing::StartsWith(ScenesTo("Menu")));
    EXPECT_EQ(status, 0);
}

TEST_F(StartupE2ETest, AServedConfigurationLeadsToTheMenuAndABrokenOneDoesNot) {
    std::string answer = Bundled();
    test::LoopbackServer server([&](httplib::Server& s) {
        s.Get(CONFIG, [&](const httplib::Request&, httplib::Response& response) {
            response.set_content(answer, "application/json");
        });
    });
    EXPECT_THAT(Run("--frames 300 --config-url " + server.BaseUrl()), ::testing::StartsWith(ScenesTo("Menu")));
    EXPECT_EQ(status, 0);
    answer = "{ this is not json";
    Clean();
    EXPECT_EQ(Run("--frames 300 --config-url " + server.BaseUrl()),
              ScenesTo("FirstScene") + "ran 300 frames, active scene FirstScene\n");
    EXPECT_EQ(status, 3);
    EXPECT_THAT(errors, ::testing::HasSubstr("marrowvale: stuck in start-up: the configuration from " +
                                             server.BaseUrl() + std::string(CONFIG).substr(1) + " cannot be read\n"));
}

TEST_F(StartupE2ETest, ARunStuckInStartUpExitsWithFailureAndSaysWhy) {
    // Long enough for the bot to retry once: the reason of the latest failure is what counts.
    EXPECT_EQ(Run("--frames 300 --config-url file:///nonexistent-marrowvale-host/"),
              ScenesTo("FirstScene") + "ran 300 frames, active scene FirstScene\n");
    EXPECT_EQ(status, 3);
    EXPECT_THAT(errors, ::testing::HasSubstr("marrowvale: stuck in start-up: cannot fetch the configuration from "
                                             "file:///nonexistent-marrowvale-host/"));
}

TEST_F(StartupE2ETest, AStartSceneReplacesTheMenu) {
    // Two seconds into the first wave.
    EXPECT_THAT(Run("--frames 120 --start-scene GameLevel"),
                ::testing::MatchesRegex(ScenesTo("GameLevel") +
                                        "ran 120 frames, active scene GameLevel\n"
                                        "run stopped in wave 1 with 18 s left, 120 frames, [0-9.]+ real seconds\n"));
    EXPECT_EQ(status, 0);
}

TEST_F(StartupE2ETest, AnArenaRunTellsEachWaveAsItEndsAndTheSameSeedTellsTheSame) {
    // Past the end of the first wave, which counts down twenty seconds from its first frame.
    const std::string arguments = "--frames 1300 --start-scene GameLevel --mode Single --seed 3";
    const auto waveLines = [](const std::string& output) {
        std::string lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("wave ")) lines += line + "\n";
        }
        return lines;
    };
    const std::string first = waveLines(Run(arguments));
    EXPECT_THAT(first, ::testing::MatchesRegex("wave 1: [0-9]+\\.[0-9]+ s, enemies spawned [0-9]+, killed [0-9]+, "
                                               "materials banked [0-9]+, level [0-9]+, health -?[0-9]+/[0-9]+, bots "
                                               "alive 0 at start, 0 at end\n"));
    std::filesystem::remove(prefs);
    EXPECT_EQ(waveLines(Run(arguments)), first);
}

TEST_F(StartupE2ETest, APlayModeIsForARunStartedInTheArenaOrForTheBotToChooseInTheMenu) {
    Run("--frames 10 --mode Live --start-scene Menu");
    EXPECT_EQ(status, 2);
    EXPECT_THAT(errors, ::testing::HasSubstr("--mode is for a run started with --start-scene GameLevel"));
}

TEST_F(StartupE2ETest, ARunWhoseArenaHasNoPlayerExitsWithFailureAndSaysWhy) {
    const std::filesystem::path data = TempFile("-data");
    std::filesystem::remove_all(data);
    std::filesystem::copy(MARROWVALE_DATA_DIR, data, std::filesystem::copy_options::recursive);
    std::ofstream(data / "Singletons" / "GameData.json") << "{ \"AllCharacter\": [";

    EXPECT_THAT(Run("--frames 120 --start-scene GameLevel --data-dir " + data.string()),
                ::testing::StartsWith(ScenesTo("GameLevel") + "ran 120 frames, active scene GameLevel\n"));
    std::filesystem::remove_all(data);
    EXPECT_EQ(status, 4);
    EXPECT_THAT(errors, ::testing::HasSubstr("marrowvale: the run cannot go on: no local player to place: the game "
                                             "data Singletons/GameData cannot be read\n"));
}

}  // namespace

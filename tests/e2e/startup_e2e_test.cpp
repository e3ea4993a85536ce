#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/loopback_server.h"

namespace {

constexpr const char* CONFIG = "/Vantomel/ClientConfig/1.00/ClientDynamicConfig_17.json";

/// Whole headless runs of the game binary from a fresh preference file.
class StartupE2ETest : public ::testing::Test {
protected:
    StartupE2ETest()
        : prefs(std::filesystem::temp_directory_path() /
                (std::string("marrowvale-e2e-") + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db")) {
        Clean();
    }
    ~StartupE2ETest() override { Clean(); }

    /// Runs the game with `arguments` and returns what it printed on standard output.
    std::string Run(const std::string& arguments) {
        std::string command = std::string(MARROWVALE_BINARY) + " --headless --autoplay --fixed-dt 0.016667 --prefs " +
                              prefs.string() + " " + arguments + " 2>/dev/null";
        std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
        std::string output;
        std::array<char, 256> buffer{};
        while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()))
            output += buffer.data();
        return output;
    }
    static std::string Bundled() {
        std::ifstream in(std::string(MARROWVALE_DATA_DIR) + "/config" + CONFIG);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Clean() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(prefs.string() + suffix);
    }

    std::filesystem::path prefs;
};

TEST_F(StartupE2ETest, AFreshStartReachesTheMenuWithTheBundledConfiguration) {
    EXPECT_EQ(Run("--frames 300"), "ran 300 frames, active scene Menu\n");
}

TEST_F(StartupE2ETest, AServedConfigurationLeadsToTheMenuAndABrokenOneDoesNot) {
    std::string answer = Bundled();
    test::LoopbackServer server([&](httplib::Server& s) {
        s.Get(CONFIG, [&](const httplib::Request&, httplib::Response& response) {
            response.set_content(answer, "application/json");
        });
    });
    EXPECT_EQ(Run("--frames 300 --config-url " + server.BaseUrl()), "ran 300 frames, active scene Menu\n");
    answer = "{ this is not json";
    Clean();
    EXPECT_EQ(Run("--frames 300 --config-url " + server.BaseUrl()), "ran 300 frames, active scene FirstScene\n");
}

TEST_F(StartupE2ETest, AStartSceneReplacesTheMenu) {
    EXPECT_EQ(Run("--frames 120 --start-scene GameLevel"), "ran 120 frames, active scene GameLevel\n");
}

}  // namespace

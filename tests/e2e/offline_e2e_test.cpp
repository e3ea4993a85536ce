/*
 * Launches the game binary through the shell, headless and autoplayed, and judges it by its exit
 * status, its standard output and the screenshot it leaves. The menu test runs the same seed twice
 * for a language, first with `--offline` and then without it, so the second run shows that the bot
 * would have left the menu. Both runs share one preference folder, which has to be emptied between
 * them. The help test needs no such folder and stands outside the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/shell_command.h"

namespace {

using ::testing::HasSubstr;

// 600 frames of 0.0166667 s make ten seconds of game time. The leading space lets it follow the
// binary's path directly.
constexpr const char* RUN = " --headless --autoplay --mode Single --seed 8 --fixed-dt 0.0166667 --frames 600";

/// Whole headless runs of the game from a fresh preference file, in the language `GetParam()` names.
class OfflineE2ETest : public ::testing::TestWithParam<const char*> {
protected:
    // Clearing first matters when an earlier process with the same id left its folder behind.
    OfflineE2ETest() {
        std::filesystem::remove_all(userData);
        std::filesystem::create_directories(userData);
        std::filesystem::create_directories(screenshots);
    }
    ~OfflineE2ETest() override { std::filesystem::remove_all(userData); }

    // `LC_ALL` is set for this one command only, and standard error is dropped.
    test::CommandResult Run(const std::string& arguments) const {
        return test::RunShellCommand(std::string("LC_ALL=") + GetParam() + " " + MARROWVALE_BINARY + RUN + " --prefs " +
                                     (userData / "prefs.db").string() + " " + arguments + " 2>/dev/null");
    }

    // The process id keeps parallel test processes apart; the stem, "en_US" from "en_US.UTF-8",
    // keeps the languages apart.
    const std::filesystem::path userData =
        std::filesystem::temp_directory_path() /
        ("marrowvale-offline-" + std::to_string(::getpid()) + "-" + std::filesystem::path(GetParam()).stem().string());
    const std::filesystem::path screenshots = std::filesystem::path(MARROWVALE_BINARY).parent_path() / "screenshots";
};

TEST_P(OfflineE2ETest, OfflineTheMenuIsCoveredAndTheBotCannotLeaveIt) {
    const std::filesystem::path shot = screenshots / ("offline_run_" + std::string(GetParam()) + ".png");
    // An old picture would let the existence check pass without this run writing one.
    std::filesystem::remove(shot);
    const test::CommandResult offline = Run("--offline --screenshot " + shot.string());
    EXPECT_EQ(offline.status, 0);
    EXPECT_THAT(offline.output, HasSubstr("ran 600 frames, active scene Menu"));
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;

    // Preferences saved by the offline run must not carry over into the online one.
    std::filesystem::remove_all(userData);
    std::filesystem::create_directories(userData);
    const test::CommandResult online = Run("");
    EXPECT_EQ(online.status, 0);
    EXPECT_THAT(online.output, HasSubstr("ran 600 frames, active scene GameLevel"))
        << "the same run with the network gets past the menu";
}

// Test names allow no dots or hyphens, so "en_US.UTF-8" is cut to "en".
INSTANTIATE_TEST_SUITE_P(Languages, OfflineE2ETest, ::testing::Values("en_US.UTF-8", "zh_CN.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param).substr(0, 2);
                         });

TEST(OfflineSwitchE2ETest, TheHelpNamesTheOfflineSwitch) {
    const test::CommandResult help = test::RunShellCommand(std::string(MARROWVALE_BINARY) + " --help");
    EXPECT_THAT(help.output, HasSubstr("Report no network, to try the offline screen"));
}

}  // namespace

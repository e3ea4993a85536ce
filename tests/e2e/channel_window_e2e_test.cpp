/*
 * Opens the privacy and menu scenes in the test itself to learn the clicks on their buttons, then
 * has a shell script replay those clicks and an Escape key in the real game on a virtual display.
 * The script waits for each scene or bridge line before its next input, and the test counts the
 * bridge calls in the log it prints.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/window_game_fixture.h"
#include "tests/support/shell_command.h"

namespace {

/// The Oppo channel in a window: the menu's more-games button and the keyboard's back key reach its bridge.
class ChannelWindowE2ETest : public test::WindowGameTest {
protected:
    ChannelWindowE2ETest() : WindowGameTest("channel") {}

    // Matches do not overlap: "aa" is found twice in "aaaa". `what` must not be empty, or the
    // search would never move on.
    static size_t Count(const std::string& text, const std::string& what) {
        size_t count = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
            ++count;
        return count;
    }
};

TEST_F(ChannelWindowE2ETest, TheMoreGamesButtonAndOneBackKeyPressReachTheOppoBridgeOnce) {
    Open("Privacy");
    const std::string agree = ClickOn("Agree");
    Open("Menu");
    const std::string moreGames = ClickOn("MoreGame");
    ASSERT_FALSE(HasFailure());

    // The script waits for scene lines in the standard output and for bridge calls in the standard
    // error, so each has its own file.
    const std::filesystem::path out = folder / "game.out";
    const std::filesystem::path log = folder / "game.log";
    // Keys go to the window under the pointer: a display without a window manager has the focus follow it.
    const std::string script = fmt::format(
        "{} --fixed-dt 0.0166667 --seed 3 --frames 6000 --prefs {} --channel oppo > {} 2> {} &\n"
        "game=$!\n"
        "await() {{ for i in $(seq 300); do grep -q \"$1\" $2 && return 0; sleep 0.1; done; "
        "echo \"never saw $1\"; cat {}; kill $game; exit 1; }}\n"
        "window=$(xdotool search --sync --name Marrowvale | head -1)\n"
        "await '^scene: Privacy$' {}\nsleep 1\n{}"
        "await '^scene: Menu$' {}\nsleep 1\n{}"
        "await 'OppoAccountBridge.EnterLeisureSubject' {}\n"
        "xdotool key --window $window Escape\n"
        "await 'OppoAccountBridge.QuitGame' {}\nsleep 1\nkill $game\ncat {}\n",
        MARROWVALE_BINARY, (folder / "prefs.db").string(), out.string(), log.string(), log.string(), out.string(),
        agree, out.string(), moreGames, log.string(), log.string(), log.string());
    std::ofstream(folder / "channel.sh") << script;
    const test::CommandResult result = test::RunShellCommand(
        fmt::format("xvfb-run -a -s '-screen 0 1136x640x24' bash {} 2>&1", (folder / "channel.sh").string()));
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(Count(result.output, "OppoAccountBridge.Initialize"), 1u) << result.output;
    EXPECT_EQ(Count(result.output, "OppoAccountBridge.EnterLeisureSubject"), 1u) << result.output;
    // The script lingers a second after the first QuitGame line before it kills the game, so a
    // repeated call can still be logged and counted.
    EXPECT_EQ(Count(result.output, "OppoAccountBridge.QuitGame"), 1u) << "one press, one exit dialog";
}

}  // namespace

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/framework/app_state.h"
#include "tests/e2e/window_game_fixture.h"
#include "tests/support/shell_command.h"
#include "ui/cards/ui_item_base.h"
#include "ui/menus/ui_choice_page.h"

namespace {

/// A mouse click at a point of the window, once `scene` is active (empty: in the scene of the click before).
struct Click {
    std::string scene;
    int x = 0;
    int y = 0;
};

/// The game in a window on a virtual X display, clicked by a real pointer from consent to the arena. Where the
/// controls lie is read from the same scene builders in this process; the pointer is moved and clicked by the X
/// server's test tool, so the clicks travel through the display, the window's events and the UI like a person's.
class WindowClicksE2ETest : public test::WindowGameTest {
protected:
    WindowClicksE2ETest() : WindowGameTest("window") {}

    /// A click on the middle of the active object `name`, once `waitFor` is active.
    static Click On(std::string waitFor, const char* name) {
        const test::WindowPoint point = Centre(name);
        return {std::move(waitFor), point.x, point.y};
    }

    /// Picks the first tile of the selection page's grid and confirms it with `selectButton`, noting both clicks.
    void ChooseFirstTile(std::vector<Click>& clicks, std::string waitFor, const char* selectButton) {
        UIChoicePage* page = engine.Scenes().FindObjectOfType<UIChoicePage>();
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->Tiles.empty());
        clicks.push_back(On(std::move(waitFor), "ChoiceTile0"));
        page->OnCardItemSelected(*page->Tiles.front().Get());
        Step();
        clicks.push_back(On("", selectButton));
        Press(selectButton);
        Step(2);
    }

    /// The shell script that starts the game in a window, clicks and waits for the arena.
    std::string Script(const std::vector<Click>& clicks) const {
        const std::filesystem::path log = folder / "game.log";
        std::string script = fmt::format(
            "{} --fixed-dt 0.0166667 --seed 3 --frames 6000 --prefs {} > {} 2>/dev/null &\n"
            "game=$!\n"
            "await() {{ for i in $(seq 300); do grep -qx \"scene: $1\" {} && return 0; sleep 0.1; done; "
            "echo \"never reached $1\"; kill $game; exit 1; }}\n"
            "window=$(xdotool search --sync --name Marrowvale | head -1)\n",
            MARROWVALE_BINARY, (folder / "prefs.db").string(), log.string(), log.string());
        for (const Click& click : clicks) {
            // A moment to show the scene and lay it out, as a person would look first.
            if (!click.scene.empty()) script += fmt::format("await {}\nsleep 1\n", click.scene);
            script += fmt::format("xdotool mousemove --window $window {} {} click 1\nsleep 0.5\n", click.x, click.y);
        }
        script += fmt::format("await GameLevel\nkill $game\ncat {}\n", log.string());
        return script;
    }
};

TEST_F(WindowClicksE2ETest, MouseClicksOnConsentMenuAndSelectionReachTheArena) {
    std::vector<Click> clicks;
    Open("Privacy");
    clicks.push_back(On("Privacy", "Agree"));
    Open("Menu");
    clicks.push_back(On("Menu", "ModeSingle"));
    AppState::Instance().ChooseMode(PlayMode::Single);
    Open("SelectScene");
    ChooseFirstTile(clicks, "SelectScene", "CharacterCardSelect");
    ChooseFirstTile(clicks, "", "WeaponCardSelect");
    ChooseFirstTile(clicks, "", "DifficultCardSelect");
    ASSERT_FALSE(HasFailure());

    const std::filesystem::path script = folder / "clicks.sh";
    std::ofstream(script) << Script(clicks);
    const test::CommandResult result =
        test::RunShellCommand(fmt::format("xvfb-run -a -s '-screen 0 1136x640x24' bash {} 2>&1", script.string()));
    ASSERT_EQ(result.status, 0) << result.output;
    const auto at = [&](const char* name) { return result.output.find(fmt::format("scene: {}\n", name)); };
    for (const char* name : {"Privacy", "FirstScene", "Menu", "SelectScene", "GameLevel"})
        ASSERT_NE(at(name), std::string::npos) << name << " was not reached:\n" << result.output;
    EXPECT_LT(at("Menu"), at("SelectScene"));
    EXPECT_LT(at("SelectScene"), at("GameLevel"));
}

}  // namespace

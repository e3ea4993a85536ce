/*
 * Lets the autoplay bot work the selection page and checks which objects it taps and which run
 * results. Choose repeats one cycle: ask the chooser for a name, tap that object, step two frames
 * so the page can react. It ends when the chooser has nothing more to ask or the page is gone. The
 * remaining tests check the menu button for each mode and taps that must be refused.
 */
#include "scenes/autoplay/autoplay_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/cards/difficulty_card.h"
#include "core/run/direct_run_choices.h"
#include "core/run/game_manager.h"
#include "engine/input/input.h"
#include "scenes/autoplay/autoplay_tap.h"
#include "tests/ui/menus/select_page_fixture.h"

namespace {

/// The bot on the selection page, its taps going through the input path like a person's.
class AutoplayChooserTest : public test::SelectPageTest {
protected:
    std::string ActiveScene() { return engine.Scenes().GetActiveScene()->Name(); }

    /// Taps what the bot asks for until it asks for nothing or the run's scene has replaced the page; the names
    /// tapped.
    std::vector<std::string> Choose(const AutoplayChooser& chooser) {
        std::vector<std::string> tapped;
        // A tap may load the run's scene and destroy the page. The Ref then yields null, which
        // ends the loop, where a plain pointer would dangle.
        const engine::Ref<UIChoicePage> shown = *page;
        // The limit ends the loop if the bot keeps asking for the same thing; a single run needs
        // six taps.
        for (int tap = 0; tap < 12 && shown.Get(); ++tap) {
            const std::string next = chooser.NextOnSelection(*shown.Get());
            if (next.empty()) break;
            tapped.push_back(next);
            // EXPECT, because gtest's fatal assertions cannot be used in a function that returns a
            // value.
            EXPECT_TRUE(AutoplayTap::Tap(next)) << next;
            // Each frame starts its input as the runner does: the tap lands in the first.
            for (int frame = 0; frame < 2; ++frame) {
                engine::Input::NewFrame();
                Step();
            }
        }
        return tapped;
    }
};

TEST_F(AutoplayChooserTest, ASingleRunTakesTheQuickestStartAndTheHardestDifficultyUnlockedByTappingTilesAndSelect) {
    Open(PlayMode::Single);
    // Worked out before the taps, while the selection page is still open, and compared with the
    // player's entry after the run has started.
    const DirectRunChoices::StartingPick pick = DirectRunChoices::QuickestStart(Data());
    const std::vector<std::string> tapped = Choose(AutoplayChooser("Single"));
    // An ASSERT, since the fixed indices up to 5 below need six entries.
    ASSERT_EQ(tapped.size(), 6u) << "a tile and its select button at each of the three steps";
    for (size_t i = 0; i < tapped.size(); i += 2)
        EXPECT_TRUE(tapped[i].starts_with("ChoiceTile")) << tapped[i];
    EXPECT_EQ(tapped[1], "CharacterCardSelect");
    EXPECT_EQ(tapped[3], "WeaponCardSelect");
    EXPECT_EQ(tapped[5], "DifficultCardSelect");
    EXPECT_EQ(Local().Character, pick.character);
    EXPECT_EQ(Local().StartingWeapon, pick.weapon);
    EXPECT_EQ(GameManager::GameDifficulty, DirectRunChoices::ChooseDifficulty(Data()));
    EXPECT_EQ(ActiveScene(), "GameLevel") << "the run starts";
}

TEST_F(AutoplayChooserTest, AnEndlessRunSwitchesTheEndlessToggleOnAtTheWeaponStep) {
    Open(PlayMode::Single);
    const std::vector<std::string> tapped = Choose(AutoplayChooser("Endless"));
    // Exactly once: a second tap on the toggle would switch endless off again.
    EXPECT_EQ(std::count(tapped.begin(), tapped.end(), "EndLessToggle"), 1);
    EXPECT_TRUE(PlayerRunData::IsEndless);
    EXPECT_EQ(ActiveScene(), "GameLevel");
}

// Two steps of a tile and its button make four taps. The page then stands at Step 2, the
// difficulty, where the chooser returns an empty name and leaves the rest to the lobby.
TEST_F(AutoplayChooserTest, InTheLobbyModesTheBotLeavesWhatTheLobbyDoes) {
    Open(PlayMode::Cooperation);
    EXPECT_EQ(Choose(AutoplayChooser("Cooperation")).size(), 4u) << "a character and a weapon, then the lobby";
    EXPECT_EQ(page->Step, 2);
    EXPECT_FALSE(page->LoadPage->IsActiveInHierarchy()) << "the lobby starts the run once its bots are in";

    Open(PlayMode::Live);
    EXPECT_TRUE(Choose(AutoplayChooser("Live")).empty()) << "the lobby's countdown chooses in Live";
}

// Endless has no menu button of its own: it enters through ModeSingle and differs later, by the
// toggle at the weapon step.
TEST_F(AutoplayChooserTest, TheMenuButtonIsTheModesAndEndlessIsASingleRunAndNoModeChoosesNothing) {
    EXPECT_FALSE(AutoplayChooser("").Chooses()) << "a session started in the arena";
    EXPECT_TRUE(AutoplayChooser("Single").Chooses());
    EXPECT_EQ(AutoplayChooser("Single").ModeButton(), "ModeSingle");
    EXPECT_EQ(AutoplayChooser("Endless").ModeButton(), "ModeSingle");
    EXPECT_EQ(AutoplayChooser("Cooperation").ModeButton(), "ModeCooperation");
    EXPECT_EQ(AutoplayChooser("Live").ModeButton(), "ModeLive");
}

TEST_F(AutoplayChooserTest, ATapOnNothingOnTheScreenIsRefusedAndQueuesNoTouch) {
    Open(PlayMode::Single);
    EXPECT_FALSE(AutoplayTap::Tap("NoSuchButton"));
    EXPECT_FALSE(AutoplayTap::Tap("LoadPage")) << "hidden until the run starts";
    // A queued touch would become a button press at the start of a new frame, so the check below
    // means something only after this call.
    engine::Input::NewFrame();
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
}

}  // namespace

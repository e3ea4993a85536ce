/*
 * Checks the banners that UIMatchInfor shows when a wave or a run ends, using a recording HUD that
 * keeps each text, tint and page it is given. A test starts a banner through LevelOver or
 * GameFinish, sets the match state, and lets game time pass in quarter-second steps. The end of a
 * banner is seen through OnWaveOver, which the fixture counts in wavesOver. Two further tests look
 * at the live slider and at what entering a wave shows.
 */
#include "core/run/ui_match_infor.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/text/game_ui_text.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/run/player_run_data.h"
#include "engine/io/localizer.h"
#include "tests/core/run/match_infor_fixture.h"

namespace {

using test::UIMatchInforTest;

class UIMatchInforBannerTest : public UIMatchInforTest {
protected:
    UIMatchInforBannerTest() {
        GameEvents::OnWaveOver.Add([this] { ++wavesOver; });
    }

    /// Steps `seconds` of game time, a multiple of a quarter second.
    void Wait(float seconds) { Step(static_cast<int>(seconds / QUARTER), QUARTER); }

    // Counts OnWaveOver since the fixture was built or since a test last set it to 0; the table
    // test resets it for each case.
    int wavesOver = 0;
};

TEST_F(UIMatchInforBannerTest, EachBannerTypesItsTextTintsTheArenaAndEndsAfterItsOwnDelay) {
    // The state is the one the match enters after `show`; `seconds` is the time from the start of
    // the banner to OnWaveOver.
    struct Case {
        const char* name;
        std::function<void(UIMatchInfor&)> show;
        MatchState state;
        std::string banner;
        test::RecordingHud::Tint tint;
        float seconds;
    };
    const Case cases[] = {
        {"wave completed",
         [](UIMatchInfor& t) { t.LevelOver(); },
         MatchState::Shoping,
         GameUIText::GetWaveCompletedText(),
         {0.4f, 0.5f, 0.0f},
         2.0f},
        {"run won",
         [](UIMatchInfor& t) { t.GameFinish(true); },
         MatchState::Finish,
         GameUIText::GetRunWonText(),
         {0.5f, 0.5f, 1.5f},
         3.0f},
        {"run lost",
         [](UIMatchInfor& t) { t.GameFinish(false); },
         MatchState::Finish,
         GameUIText::GetRunLostText(),
         {0.5f, 0.5f, 0.0f},
         2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one HUD and one timer, so the records of the previous banner have to go
        // before the sizes and first entries are checked.
        hud->Clear();
        wavesOver = 0;
        c.show(*timer);
        // The banner is already running when the state changes. Which state it is decides what is
        // expected at the end: no finish page for the shop, one for a finished run.
        GameManager::SetMatchState(c.state);
        ASSERT_EQ(hud->banners.size(), 1u);
        EXPECT_EQ(hud->banners[0], c.banner);
        EXPECT_FLOAT_EQ(hud->typingSeconds[0], 0.5f);
        // Stopping one step short pins the end to a single step: for 2 seconds this is 7 steps of
        // a quarter with no event, then the eighth brings it.
        Wait(c.seconds - QUARTER);
        EXPECT_EQ(wavesOver, 0) << "the banner still shows";
        Wait(QUARTER);
        EXPECT_EQ(wavesOver, 1);
        EXPECT_EQ(hud->liveLevelsHidden, 2) << "hidden outside Live mode, and again when the banner ends";
        ASSERT_FALSE(hud->tints.empty());
        const bool shop = c.state == MatchState::Shoping;
        // Several tints can be on record by now. The shop case expects its tint last, the finish
        // cases expect theirs first.
        const test::RecordingHud::Tint& tint = shop ? hud->tints.back() : hud->tints.front();
        EXPECT_FLOAT_EQ(tint.alpha, c.tint.alpha);
        EXPECT_FLOAT_EQ(tint.seconds, c.tint.seconds);
        EXPECT_FLOAT_EQ(tint.delay, c.tint.delay);
        EXPECT_EQ(hud->finishPages, shop ? 0 : 1);
        if (shop) {
            EXPECT_EQ(hud->banners.back(), "") << "the shop opens over an empty banner";
            ASSERT_FALSE(hud->countdowns.empty());
            EXPECT_EQ(hud->countdowns.back(), "");
        }
    }
}

TEST_F(UIMatchInforBannerTest, ARunThatEndsDuringTheWaveBannerClosesOnceAfterTheRunsBanner) {
    timer->LevelOver();
    GameManager::SetMatchState(MatchState::Shoping);
    // The wave banner lasts 2 seconds, so the run ends halfway through it.
    Wait(1.0f);
    timer->GameFinish(false);
    GameManager::SetMatchState(MatchState::Finish);
    // Five seconds cover both the second left of the wave banner and the 2.5 seconds of the lost
    // run's banner, so a second OnWaveOver or a second finish page would show up in the counts.
    Wait(5.0f);
    EXPECT_EQ(wavesOver, 1);
    EXPECT_EQ(hud->finishPages, 1);
}

TEST_F(UIMatchInforBannerTest, TheLiveSliderStepsThroughTheThreeWaves) {
    AppState::Instance().Mode = PlayMode::Live;
    // The value is the wave index over 2, held at 1: index 1 gives 0.5, and index 3 still gives 1.
    // The index passed along with it is not limited and stays 3.
    const float values[] = {0.0f, 0.5f, 1.0f, 1.0f};
    for (int wave = 0; wave < 4; ++wave) {
        SCOPED_TRACE(fmt::format("wave index {}", wave));
        PlayerRunData::CurrentWave = wave;
        hud->liveLevels.clear();
        timer->LevelOver();
        ASSERT_EQ(hud->liveLevels.size(), 1u);
        EXPECT_FLOAT_EQ(hud->liveLevels[0].value, values[wave]);
        EXPECT_EQ(hud->liveLevels[0].currentWave, wave);
    }
}

TEST_F(UIMatchInforBannerTest, EnteringAWaveClearsTheTintAndShowsItsNumber) {
    engine::Localizer::SetLanguage("en");
    PlayerRunData::CurrentWave = 4;
    timer->EnterLevel(WaveData{});
    ASSERT_FALSE(hud->tints.empty());
    // An alpha of 0 over 0 seconds removes the tint at once, without a fade. The last entry
    // counts, as earlier tints may come before it.
    EXPECT_FLOAT_EQ(hud->tints.back().alpha, 0.0f);
    EXPECT_FLOAT_EQ(hud->tints.back().seconds, 0.0f);
    ASSERT_EQ(hud->waveNumbers.size(), 1u);
    // CurrentWave counts from 0 and the shown number from 1, so index 4 reads 5. The language is
    // set above because the word comes from the localizer.
    EXPECT_EQ(hud->waveNumbers[0], "Wave 5");
}

}  // namespace

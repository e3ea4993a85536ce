/*
 * Checks the wave countdown of UIMatchInfor: the text and colour of each second, the tick sounds,
 * the stat conversions due at half the wave, and the progress percentage. A test sets the wave
 * length and the conversions first, then calls EnterLevel, and only then lets the seconds run.
 * RunWave gives the texts the HUD received, while the local player's run data shows whether a
 * conversion touched the temporary stats or the permanent table.
 */
#include "core/run/ui_match_infor.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/convert_stat_effect.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "tests/core/run/match_infor_fixture.h"

namespace {

using test::UIMatchInforTest;

constexpr const char* TICK = "tick";

class UIMatchInforCountdownTest : public UIMatchInforTest {
protected:
    UIMatchInforCountdownTest() { timer->TickSounds = TICK; }

    /// Runs `seconds` of the wave and gives the countdown texts shown meanwhile, one a second.
    std::vector<std::string> RunWave(int seconds) {
        // Dropping the text shown on entry makes the first element the one after the first second,
        // so in a wave of 45 seconds index 0 holds 44.
        hud->countdowns.clear();
        Run(seconds);
        return hud->countdowns;
    }
};

// All maximum health into armour, one for one.
std::shared_ptr<ConvertStatEffect> MaxHealthIntoArmor() {
    // With PctConverted at 100 the whole of the source stat moves: 10 maximum health becomes +10
    // armour and -10 maximum health.
    auto conversion = std::make_shared<ConvertStatEffect>();
    conversion->Key = "stat_max_hp";
    conversion->value = 1;
    conversion->PctConverted = 100.0f;
    conversion->ToStat = "stat_armor";
    return conversion;
}

// The colour tag is part of the expected text, so a change of the shade in the countdown has to be
// made here too.
std::string Red(int seconds) {
    return fmt::format("<color=#BB0F12>{}</color>", seconds);
}
std::string Blue(int seconds) {
    return fmt::format("<color=#00BFFF>{}</color>", seconds);
}

TEST_F(UIMatchInforCountdownTest, TheLastSevenSecondsTickInRedAndHalfWaveConversionsTurnTheSecondHalfBlue) {
    UseWaveLength(45);
    const std::shared_ptr<ConvertStatEffect> conversion = MaxHealthIntoArmor();
    PlayerRunData& bot = AddBot();
    // The local player and the bot hold the same conversion object, so a permanent change to
    // either one's table would reach the counter below.
    for (PlayerRunData* runData : {local, &bot})
        runData->GetContainer<EffectList>("convert_stats_half_wave")->push_back(conversion);
    Create("MainService").AddComponent<MainService>();
    int permanentChanges = 0;
    // Subscribed after the setup, so that only changes made while the wave runs are counted.
    GameEvents::OnStatChanged.Add([&](PlayerRunData&, const std::string&, int) { ++permanentChanges; });
    const int maxHp = local->GetInt("stat_max_hp");
    const int armor = local->GetInt("stat_armor");

    timer->EnterLevel(WaveData{});
    ASSERT_EQ(hud->countdowns.size(), 1u);
    EXPECT_EQ(hud->countdowns[0], "45") << "the entry shows the whole wave";
    // Taken after the entry, so a sound requested by EnterLevel does not count as a tick.
    const size_t soundsBefore = audio->RequestCount();
    std::vector<std::string> shown = RunWave(45);
    ASSERT_EQ(shown.size(), 45u) << "one text a second down to 0";
    for (int left = 44; left >= 0; --left) {
        SCOPED_TRACE(fmt::format("{} s left", left));
        // The texts run downwards from 44, so the index is 44 minus the seconds left: 22 seconds
        // left is element 22, and 0 left is element 44.
        const std::string& text = shown[static_cast<size_t>(44 - left)];
        // Red wins over blue, so it has to be tested first. Of the 45 texts, 44 to 23 are plain,
        // 22 to 7 blue and 6 to 0 red.
        if (left < 7) {
            EXPECT_EQ(text, Red(left));
        } else if (left <= 22) {
            EXPECT_EQ(text, Blue(left));
        } else {
            EXPECT_EQ(text, std::to_string(left));
        }
    }
    EXPECT_EQ(audio->RequestCount() - soundsBefore, 7u) << "a tick at each of 6 down to 0";
    EXPECT_EQ(audio->LastRequest().clip, TICK);
    // The conversion is temporary: the stat table itself stays as it was.
    EXPECT_EQ(permanentChanges, 0);
    // Equal values alone would also result from a change that was undone later, which is why the
    // change events are counted as well.
    EXPECT_EQ(local->GetInt("stat_max_hp"), maxHp);
    EXPECT_EQ(local->GetInt("stat_armor"), armor);
}

TEST_F(UIMatchInforCountdownTest, TheHalfWaveConversionGoesIntoTheTemporaryStatsOnceAtHalfTheWave) {
    UseWaveLength(45);
    const std::shared_ptr<ConvertStatEffect> conversion = MaxHealthIntoArmor();
    local->GetContainer<EffectList>("convert_stats_half_wave")->push_back(conversion);
    // A known source value makes the converted amount exact; at 100 percent the 10 points give the
    // +10 and -10 expected below.
    local->SetInt("stat_max_hp", 10);
    Create("MainService").AddComponent<MainService>();

    timer->EnterLevel(WaveData{});
    Run(22);
    // Half of 45 is 22.5. After 22 seconds that point is not reached, and the step to 22 seconds
    // left is the first one past it.
    ASSERT_EQ(UIMatchInfor::GameTimeLeft, 23);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 0) << "not before half the wave";
    Run(1);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 10);
    EXPECT_EQ(local->TempStats.GetStat("stat_max_hp"), -10);
    // Still in the second half: a conversion repeated each second would have changed the armour by
    // now.
    Run(5);
    EXPECT_EQ(local->TempStats.GetStat("stat_armor"), 10) << "once a wave";
    EXPECT_EQ(local->GetInt("stat_max_hp"), 10) << "the stat table itself stays";
}

TEST_F(UIMatchInforCountdownTest, WithoutHalfWaveConversionsTheSecondsStayPlainUntilTheLastSeven) {
    UseWaveLength(20);
    timer->EnterLevel(WaveData{});
    std::vector<std::string> shown = RunWave(20);
    ASSERT_EQ(shown.size(), 20u);
    // The first text of a 20-second wave is 19, so the index is 19 minus the seconds left.
    EXPECT_EQ(shown[19 - 7], "7");
    EXPECT_EQ(shown[19 - 10], "10") << "past half the wave, but nothing converts";
    EXPECT_EQ(shown[19 - 6], Red(6));
}

TEST_F(UIMatchInforCountdownTest, TheMatchProcessIsTheWaveIndexOverTheIndexOfTheRunsLastWave) {
    struct Case {
        PlayMode mode;
        int waves;
        int wave;
        const char* shown;
    };
    // The percentage is index / (waves - 1): 10 / 19 gives 53% and 6 / 11 gives 55%. Live mode
    // counts three waves whatever the table holds, so index 1 is 1 / 2. A run of one wave would
    // divide by 0 and is expected to show 100%.
    const Case cases[] = {
        {PlayMode::Single, 20, 0, "0%"},       {PlayMode::Single, 20, 10, "53%"}, {PlayMode::Single, 20, 19, "100%"},
        {PlayMode::Cooperation, 12, 6, "55%"}, {PlayMode::Live, 20, 1, "50%"},    {PlayMode::Live, 20, 2, "100%"},
        {PlayMode::Single, 1, 0, "100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("mode {}, {} waves, wave index {}", static_cast<int>(c.mode), c.waves, c.wave));
        AppState::Instance().Mode = c.mode;
        GameDifficultySettings settings;
        // Only the number of entries matters here, since no wave is entered; the 30 seconds are a
        // filler.
        settings.LevelTime.assign(static_cast<size_t>(c.waves), 30);
        timer->InitData(settings, 0);
        PlayerRunData::CurrentWave = c.wave;
        EXPECT_EQ(timer->GetMatchProcess(), c.shown);
    }
}

}  // namespace

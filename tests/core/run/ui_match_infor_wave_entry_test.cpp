/*
 * Checks what UIMatchInfor prepares when a wave is entered: its length, the enemy cap, the
 * generated endless groups, and the elite, horde and extra groups. The fixture fills the shared
 * GameData and calls InitData, and a test then sets the wave index and the endless flag before
 * EnterLevel, which reads them. Effects are seen in the timer's DifficultySettings and in the
 * seconds at which Run finds spawn requests. The raised cap carries over from one entry to the
 * next until InitData is called again.
 */
#include "core/run/ui_match_infor.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <vector>

#include "combat/items/item_service.h"
#include "core/content/game_data.h"
#include "core/run/player_run_data.h"
#include "tests/core/run/match_infor_fixture.h"

namespace {

using test::UIMatchInforTest;

// One entry more than the regular waves: the last is the first endless wave.
constexpr int WAVE_ENTRIES = 21;

/// Content of 21 waves whose endless waves are generated from one shape holding one monster.
class UIMatchInforWaveEntryTest : public UIMatchInforTest {
protected:
    UIMatchInforWaveEntryTest() {
        GameData& data = *GameData::Instance();
        data.AllWaveData.resize(WAVE_ENTRIES);
        WaveGroupData shape;
        // Without repeats each generated group comes at one moment only, so the seconds found tell
        // the groups apart.
        shape.repeating = 0;
        data.EndlessGroups = {shape};
        data.EndlessUnitGroups = {WaveUnitData{}};
        endless = Monster();
        data.EndlessEnemy = {endless};
        // One length fewer than there are wave entries, so index 19 is the last with a time of its
        // own and index 20 falls back to 60 seconds.
        regular.LevelTime.assign(WAVE_ENTRIES - 1, 30);
        regular.MaxEnemies = 100;
        // Comes last, once the content and `regular` are filled. The timer raises its own cap and
        // leaves `regular` at 100, so a test can start over from it.
        timer->InitData(regular, 0);
    }

    std::shared_ptr<MonsterSettings> Monster() {
        auto monster = std::make_shared<MonsterSettings>();
        monster->Settings = Stats();
        return monster;
    }

    /// Enters the wave with index `wave` of an endless run.
    void EnterEndless(int wave) {
        PlayerRunData::IsEndless = true;
        PlayerRunData::CurrentWave = wave;
        timer->EnterLevel(WaveData{});
    }

    /// The distinct seconds left among `requests`.
    static std::set<int> Seconds(const std::vector<int>& requests) { return {requests.begin(), requests.end()}; }

    GameDifficultySettings regular;
    std::shared_ptr<MonsterSettings> endless;
};

TEST_F(UIMatchInforWaveEntryTest, EndlessWavesLastAMinuteAndRaiseTheRunsCapByTheirPlaceInTheTable) {
    struct Case {
        bool isEndless;
        int wave;
        int duration;
        int cap;
    };
    // r = wave mod 21; the cap grows by (k × 0.01 + 1.25) with k = r past 9, else r + 10.
    const Case cases[] = {
        {true, 19, 30, 100},   // the last regular wave of an endless run is still regular
        {false, 20, 60, 100},  // no table entry, but not endless: nothing raised
        {true, 20, 60, 145},  {true, 21, 60, 135}, {true, 30, 60, 144}, {true, 31, 60, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} wave index {}", c.isEndless ? "endless" : "regular", c.wave));
        // Puts the cap back to 100. Otherwise the endless cases would multiply one another's
        // results.
        timer->InitData(regular, 0);
        PlayerRunData::IsEndless = c.isEndless;
        PlayerRunData::CurrentWave = c.wave;
        timer->EnterLevel(WaveData{});
        EXPECT_EQ(UIMatchInfor::GameTimeLeft, c.duration);
        EXPECT_EQ(timer->DifficultySettings.MaxEnemies, c.cap);
    }
}

TEST_F(UIMatchInforWaveEntryTest, TheEndlessCapGrowsFromWaveToWaveAndStopsAtTheLargestInt) {
    int previous = regular.MaxEnemies;
    // The smallest factor is 1.35, and even that takes 100 past the largest int in under 60 waves,
    // so 80 entries surely reach the limit.
    for (int wave = WAVE_ENTRIES - 1; wave < WAVE_ENTRIES - 1 + 80; ++wave) {
        EnterEndless(wave);
        const int cap = timer->DifficultySettings.MaxEnemies;
        // An overflow would show as a drop. Equal values are allowed, because the cap stays put
        // once it has reached the limit.
        ASSERT_GE(cap, previous) << "wave index " << wave;
        previous = cap;
    }
    EXPECT_EQ(previous, INT_MAX);
}

TEST_F(UIMatchInforWaveEntryTest, EndlessGroupsComeAtTheLevelOfTheWaveIndexTimesTwoTenthsInFloat) {
    struct Case {
        int wave;
        std::set<int> seconds;
    };
    // Level 13 at index 64 makes three groups (at elapsed 1, 4 and 8 s), where 12 would make two; level 9 at
    // index 44 spaces its two at 1 and 6 s, where 8 would at 1 and 7 s.
    const Case cases[] = {{64, {59, 56, 52}}, {44, {59, 54}}, {WAVE_ENTRIES - 1, {59}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("wave index {}", c.wave));
        // All cases use the same monster's settings, so requests left from the previous case could
        // not be told from new ones.
        spawner->RequestQueue.clear();
        EnterEndless(c.wave);
        auto fired = Run(10);
        EXPECT_EQ(Seconds(fired[endless->Settings.get()]), c.seconds);
    }
}

TEST_F(UIMatchInforWaveEntryTest, TheWavesEliteAndHordeEntriesAndTheExtraEnemiesBringTheirGroups) {
    GameData& data = *GameData::Instance();
    data.EliteGroup.spawn_timing = 3;
    data.EliteGroup.repeating = 0;
    WaveGroupData inRange = Timed(2);
    // Horde limits hold the wave number, which starts at 1, while the elite schedule and
    // CurrentWave hold an index from 0. Index 1 is therefore wave number 2, inside this range and
    // below the next group's minimum of 3.
    inRange.min_wave = 2;
    inRange.max_wave = 2;
    WaveGroupData later = Timed(2);
    later.min_wave = 3;
    data.HordeGroups = {inRange, later};
    WaveGroupData extra = Timed(4);
    data.ExtraGroups = {extra};
    auto items = std::make_unique<ItemService>();
    std::shared_ptr<MonsterSettings> elite = Monster();
    std::shared_ptr<MonsterSettings> otherElite = Monster();
    // The wanted elite is second in the list, so taking the first one instead of following the
    // schedule would fail the test.
    items->Elites = {otherElite, elite};
    // The instance takes over the service, so `items` is empty afterwards and has to be filled
    // before.
    ItemService::SetInstance(std::move(items));
    local->EliteSchedule = {EliteWaveEntry(1, EliteWaveKind::ELITE, elite->Settings),
                            EliteWaveEntry(1, EliteWaveKind::HORDE, nullptr),
                            EliteWaveEntry(2, EliteWaveKind::ELITE, otherElite->Settings)};
    local->SetInt("extra_enemies_next_wave", 1);
    PlayerRunData::CurrentWave = 1;

    timer->EnterLevel(WaveData{});
    EXPECT_EQ(local->GetInt("extra_enemies_next_wave"), 0) << "the extra enemies come once";
    auto fired = Run(10);
    // The wave lasts 30 seconds and the elite group is due at second 3, hence 27; in the same way
    // the horde comes at 28 and the extra group at 26.
    EXPECT_EQ(fired[elite->Settings.get()], std::vector<int>{27});
    EXPECT_TRUE(fired[otherElite->Settings.get()].empty()) << "its elite wave is the next one";
    EXPECT_EQ(fired[stats[0].get()], std::vector<int>{28}) << "a horde of the wave number 2";
    EXPECT_TRUE(fired[stats[1].get()].empty()) << "a horde from the wave number 3";
    EXPECT_EQ(fired[stats[2].get()], std::vector<int>{26});
    const auto isElite = [&](const SpawnRequest& request) { return request.GetData<UnitStats>() == elite->Settings; };
    // The request is searched by its settings, as the horde and extra groups have put theirs in
    // the same queue.
    auto request = std::ranges::find_if(spawner->RequestQueue, isElite);
    ASSERT_NE(request, spawner->RequestQueue.end());
    EXPECT_EQ(request->Kind, UnitKind::BOSS);

    spawner->RequestQueue.clear();
    // The same wave again, with the counter now at 0: ExtraGroups still holds its group, but
    // nothing asks for it.
    timer->EnterLevel(WaveData{});
    fired = Run(10);
    EXPECT_TRUE(fired[stats[2].get()].empty()) << "no extra enemies asked for this time";
}

}  // namespace

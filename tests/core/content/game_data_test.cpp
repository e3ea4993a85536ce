/*
 * Checks GameData's table lookups, live-mode limits, endless wave building, cloning and the
 * loading of the shared instance. Most tests fill a GameData by hand and compare what comes back
 * for indices inside, at and beyond the ends of its tables; an empty or too short table is
 * expected to log an error and yield a default. The wave tests put a scripted random source into
 * the engine, so the order of draws is part of what they fix. The loading test works on
 * process-wide state, the resource root and the cached instance, and puts the root back at the
 * end.
 */
#include "core/content/game_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/app_state.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/process_state.h"
#include "tests/support/scripted_random.h"

namespace {

using ::testing::ElementsAre;

// Distinct levels give distinct colours, so a returned colour tells which entry was picked. Levels
// are tenths, Grey(4) being 0.4, and those used in this file stay between 1 and 9.
engine::Color Grey(int level) {
    float value = static_cast<float>(level) / 10.0f;
    return engine::Color{value, value, value, 1.0f};
}

// Consecutive greys: Greys(4, 5) runs from 0.4 to 0.8, so entry n equals Grey(first + n).
std::vector<engine::Color> Greys(int first, int count) {
    std::vector<engine::Color> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back(Grey(first + i));
    return colors;
}

TEST(GameDataTest, GetDifficultySettingsClampsTheIndexIntoTheTable) {
    GameData data;
    for (const char* name : {"D0", "D1", "D2", "D3", "D4"})
        data.AllGameDifficultySettings.push_back({name, {30}, 100});
    struct Case {
        int index;
        const char* expected;
    };
    // Five rows make 4 the last valid index: 5 and 7 are clamped to "D4", and negative values to
    // "D0".
    for (Case c : {Case{-1, "D0"}, Case{-100, "D0"}, Case{0, "D0"}, Case{3, "D3"}, Case{4, "D4"}, Case{5, "D4"},
                   Case{7, "D4"}}) {
        EXPECT_EQ(data.GetDifficultySettings(c.index).DifficultyName, c.expected) << c.index;
    }
}

TEST(GameDataTest, GetDifficultySettingsOfAnEmptyTableLogsAndGivesDefaults) {
    GameData data;
    engine::LogCapture log;
    // The result is a reference even with no row to refer to, so the defaults must live somewhere
    // that outlasts the call.
    const GameDifficultySettings& settings = data.GetDifficultySettings(2);
    EXPECT_EQ(settings.MaxEnemies, 100);
    EXPECT_TRUE(settings.LevelTime.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
}

// Fills the three tables with overlapping grey ranges that start at 1, 4 and 5, so entry n of the
// tier, text and mask colours is Grey(1 + n), Grey(4 + n) and Grey(5 + n).
class TierColorTest : public ::testing::Test {
protected:
    TierColorTest() {
        // Three tier colours, but five text and mask colours: the lookups by tier stop at the tier colours' length.
        data.LevelColors = Greys(1, 3);
        data.LevelTextColors = Greys(4, 5);
        data.MaskColors = Greys(5, 5);
    }
    GameData data;
};

TEST_F(TierColorTest, GetLevelColorTakesEntryTierMinusOneAndFallsBackToTheFirst) {
    struct Case {
        int tier;
        int entry;
    };
    // Tiers count from 1, so tier 3 takes entry 2, the last. Tier 4 is not clamped to that last
    // entry but goes back to entry 0, as do zero and negative tiers.
    for (Case c : {Case{-2, 0}, Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 0}, Case{9, 0}}) {
        EXPECT_EQ(data.GetLevelColor(c.tier), Grey(1 + c.entry)) << "tier " << c.tier;
    }
}

TEST_F(TierColorTest, TextAndMaskColoursTakeEntryTierBoundedByTheTierColours) {
    struct Case {
        int tier;
        int entry;
    };
    // Here the tier is the index itself, without the minus one used for level colours. Tier 3
    // falls back to entry 0 although the text and mask tables have an entry 3, because the limit
    // is the three tier colours.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{4, 0}}) {
        EXPECT_EQ(data.GetLevelTextColor(c.tier, 0.25f), Grey(4 + c.entry).WithAlpha(0.25f)) << "tier " << c.tier;
        EXPECT_EQ(data.GetMaskColor(c.tier), Grey(5 + c.entry)) << "tier " << c.tier;
    }
}

TEST_F(TierColorTest, ATableShorterThanTheTierColoursLogsAndGivesWhite) {
    // Tier 2 is within the three tier colours but past the end of a two-entry mask table, so the
    // first bound alone does not protect the lookup.
    data.MaskColors = Greys(5, 2);
    engine::LogCapture log;
    EXPECT_EQ(data.GetMaskColor(2), engine::Color{});
    EXPECT_TRUE(log.Contains("MaskColors", engine::LogLevel::ERROR));
    // With no tier colours at all, the fallback to the first entry has nothing to return either.
    data.LevelColors.clear();
    EXPECT_EQ(data.GetLevelColor(1), engine::Color{});
    EXPECT_TRUE(log.Contains("LevelColors", engine::LogLevel::ERROR));
}

class LiveModeTest : public ::testing::Test {
protected:
    // The lists are comma-separated text with deliberate irregularities: a space after a comma, a
    // plus sign, a word and empty items. Items that are not numbers must be skipped without
    // spoiling their neighbours, so 9 still counts after "x".
    LiveModeTest() {
        data.LimitWeaponIds = "3, 12,40";
        data.LimitPropIds = "7,x,+9,,";
        data.LimitUpgradeIds = "";
    }
    // The mode is set on the process-wide AppState, so it is reset here to keep Live from reaching
    // later tests.
    ~LiveModeTest() override { test::ResetProcessState(); }
    GameData data;
};

TEST_F(LiveModeTest, IsAllowedInLiveModeExcludesListedIdsOnlyInLiveMode) {
    struct Case {
        PlayMode mode;
        int kind;
        int id;
        bool allowed;
    };
    // Kind 0 goes by the weapon list and kind 1 by the prop list, so id 12 is barred as kind 0 and
    // allowed as kind 1. Id 0 as kind 1 shows that an unreadable item is not taken for zero. Kinds
    // 3 and -1 exclude nothing.
    const Case cases[] = {
        {PlayMode::Live, 0, 12, false},       {PlayMode::Live, 0, 3, false}, {PlayMode::Live, 0, 40, false},
        {PlayMode::Live, 0, 13, true},        {PlayMode::Live, 0, 4, true},  {PlayMode::Single, 0, 12, true},
        {PlayMode::Cooperation, 0, 12, true}, {PlayMode::Live, 1, 7, false}, {PlayMode::Live, 1, 9, false},
        {PlayMode::Live, 1, 12, true},        {PlayMode::Live, 1, 0, true},  {PlayMode::Live, 2, 12, true},
        {PlayMode::Live, 3, 12, true},        {PlayMode::Live, -1, 3, true}, {PlayMode::Single, 1, 7, true},
    };
    for (const Case& c : cases) {
        AppState::Instance().Mode = c.mode;
        EXPECT_EQ(data.IsAllowedInLiveMode(c.kind, c.id), c.allowed)
            << "mode " << static_cast<int>(c.mode) << " kind " << c.kind << " id " << c.id;
    }
}

TEST(GameDataTest, ParseLimitIdReadsDecimalIntegersOnly) {
    EXPECT_EQ(GameData::ParseLimitId(" 12 "), 12);
    EXPECT_EQ(GameData::ParseLimitId("-4"), -4);
    EXPECT_EQ(GameData::ParseLimitId("+9"), 9);
    // The whole text has to be one number that fits an int: "1x" is not cut down to 1,
    // "99999999999" overflows and gives no value rather than a wrapped one, and "+-1" has a sign
    // too many.
    for (const char* bad : {"", " ", "x", "1x", "1.5", "0x10", "99999999999", "+-1"}) {
        EXPECT_FALSE(GameData::ParseLimitId(bad).has_value()) << bad;
    }
}

class EndlessWaveTest : public test::EngineTest {
protected:
    // Two group shapes, two unit shapes and three enemies give each list a different content to
    // draw from, so the names in a built group show which indices were drawn.
    EndlessWaveTest() {
        for (const char* name : {"pack", "rush"}) {
            WaveGroupData shape;
            shape.WaveUnitsContents = name;
            data.EndlessGroups.push_back(shape);
        }
        WaveUnitData all;
        all.Number = "all";
        WaveUnitData most;
        most.Number = "most";
        most.spawn_chance = 0.8f;
        data.EndlessUnitGroups = {all, most};
        for (const char* name : {"Brute", "Charger", "Lamprey"}) {
            auto monster = std::make_shared<MonsterSettings>();
            monster->Name = name;
            data.EndlessEnemy.push_back(monster);
        }
        auto scripted = std::make_unique<test::ScriptedRandom>();
        // The raw pointer has to be taken before the move, which empties `scripted`. It stays
        // valid as long as the engine keeps this random source.
        random = scripted.get();
        engine.SetRandom(std::move(scripted));
    }
    GameData data;
    test::ScriptedRandom* random = nullptr;  // owned by the engine
};

TEST_F(EndlessWaveTest, BelowTwoAndAHalfLevelsNoGroupIsBuilt) {
    EXPECT_TRUE(data.BuildEndlessWaveGroups(2, 60).empty());
    EXPECT_TRUE(data.BuildEndlessWaveGroups(0, 60).empty());
    EXPECT_TRUE(data.BuildEndlessWaveGroups(-5, 60).empty());
}

TEST_F(EndlessWaveTest, LevelThirteenBuildsThreeGroupsFromTheScriptedDraws) {
    // Per group: shape index, [area when the second float is at most 0.5], interval, unit index, enemy index.
    random->integers = {1, 250, 7, 0, 1, 0, 6, 1, 0, 0, 200, 6, 0, 2};
    // Per group: the edge draw, then the area draw; a draw of exactly 0.5 is not above it.
    random->fractions = {0.9f, 0.2f, 0.1f, 0.8f, 0.5f, 0.5f};

    std::vector<WaveGroupData> groups = data.BuildEndlessWaveGroups(13, 60);

    // Stops the test on a wrong count, since the loop below indexes `expected` by the position in
    // `groups`.
    ASSERT_EQ(groups.size(), 3u);
    struct Expected {
        const char* shape;
        int timing;
        bool edge;
        int area;
        int interval;
        const char* unit;
        const char* enemy;
    };
    // The first group takes integers 1, 250, 7, 0, 1: shape "rush", area 250, interval 7, unit
    // "all", enemy "Charger". The second has an area draw of 0.8, so it takes just 0, 6, 1, 0 and
    // its area stays -1. The third takes 0, 200, 6, 0, 2; its edge draw of exactly 0.5 means no
    // edge, while its area draw of 0.5 does pick an area.
    const Expected expected[] = {{"rush", 1, true, 250, 7, "all", "Charger"},
                                 {"pack", 4, false, -1, 6, "most", "Brute"},
                                 {"pack", 8, false, 200, 6, "all", "Lamprey"}};
    for (size_t i = 0; i < groups.size(); ++i) {
        const WaveGroupData& group = groups[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(group.WaveUnitsContents, expected[i].shape);
        EXPECT_EQ(group.spawn_timing, expected[i].timing);
        EXPECT_EQ(group.spawn_edge_of_map, expected[i].edge);
        EXPECT_EQ(group.area, expected[i].area);
        EXPECT_EQ(group.repeating_interval, expected[i].interval);
        ASSERT_EQ(group.wave_units_data.size(), 1u);
        const WaveUnitData& unit = group.wave_units_data[0];
        EXPECT_EQ(unit.Number, expected[i].unit);
        EXPECT_EQ(unit.min_number, 4) << "count + 1";
        EXPECT_EQ(unit.max_number, 7) << "2 × count + 1";
        ASSERT_TRUE(unit.UnitData);
        EXPECT_EQ(unit.UnitData->Name, expected[i].enemy);
    }
    // Both scripts must be used up. A leftover value would mean that a draw was skipped, even if
    // the groups happened to match.
    EXPECT_TRUE(random->integers.empty());
    EXPECT_TRUE(random->fractions.empty());
    // A built group has to be a copy of its shape. Adding the unit to the shape itself would make
    // the asset gather one more unit with each wave built.
    for (const WaveGroupData& shape : data.EndlessGroups)
        EXPECT_TRUE(shape.wave_units_data.empty());
    EXPECT_EQ(data.EndlessUnitGroups[0].min_number, 1) << "the asset's unit shapes stay as authored";
}

TEST_F(EndlessWaveTest, TheWaveTimersLevelsGiveTheirGroupCountsAndSeconds) {
    // No draws are scripted here, so the test looks only at group counts and start times, not at
    // the shapes or enemies chosen.
    random->fallback = 0.9f;
    std::vector<WaveGroupData> four = data.BuildEndlessWaveGroups(4, 60);
    ASSERT_EQ(four.size(), 1u);
    EXPECT_EQ(four[0].spawn_timing, 1);
    std::vector<WaveGroupData> eight = data.BuildEndlessWaveGroups(8, 60);
    ASSERT_EQ(eight.size(), 2u);
    EXPECT_EQ(eight[0].spawn_timing, 1);
    EXPECT_EQ(eight[1].spawn_timing, 7);
}

TEST_F(EndlessWaveTest, AnEmptyShapeListLogsAndBuildsNothing) {
    // The shapes and units are still filled, so one empty list is enough to stop a level that
    // would otherwise build three groups.
    data.EndlessEnemy.clear();
    engine::LogCapture log;
    EXPECT_TRUE(data.BuildEndlessWaveGroups(13, 60).empty());
    EXPECT_TRUE(log.Contains("EndlessEnemy", engine::LogLevel::ERROR));
}

// A clone must have its own lists, so editing or growing them leaves the original as it was. The
// monsters inside are shared pointers, and a clone keeps pointing to the same ones.
TEST(GameDataTest, ClonesOwnTheirListsAndLeaveTheAssetAlone) {
    GameDifficultySettings settings{"Danger 0", {20, 25, 30}, 100};
    GameDifficultySettings settingsCopy = settings.Clone();
    settingsCopy.LevelTime[0] = 60;
    settingsCopy.MaxEnemies = 135;
    EXPECT_THAT(settings.LevelTime, ElementsAre(20, 25, 30));
    EXPECT_EQ(settings.MaxEnemies, 100);
    EXPECT_EQ(settingsCopy.DifficultyName, "Danger 0");

    auto chaser = std::make_shared<MonsterSettings>();
    WaveGroupData group;
    group.spawn_timing = 12;
    group.wave_units_data.push_back(WaveUnitData{});
    group.wave_units_data[0].UnitData = chaser;
    WaveGroupData groupCopy = group.Clone();
    groupCopy.wave_units_data.push_back(WaveUnitData{});
    groupCopy.spawn_timing = 1;
    EXPECT_EQ(group.wave_units_data.size(), 1u);
    EXPECT_EQ(group.spawn_timing, 12);
    EXPECT_EQ(groupCopy.wave_units_data[0].UnitData, chaser) << "the copy's units are the same monsters";
}

// Index and enum value must agree, which requires the enumerators to run from 0 without gaps.
// Adding a card type means raising the count of 20 as well.
TEST(GameDataTest, CardTypeArrayHoldsEveryTypeInDeclarationOrder) {
    const auto& types = GameData::CardTypeArray();
    ASSERT_EQ(types.size(), 20u);
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(types[i]), i);
    EXPECT_EQ(GameUtils::ParseEnum<CardType>("Medieval"), CardType::Medieval);
}

TEST(GameDataTest, FindMonsterLooksMonstersUpByName) {
    GameData data;
    for (const char* name : {"Chaser", "Egg"}) {
        auto monster = std::make_shared<MonsterSettings>();
        monster->Name = name;
        data.AllMonsters.push_back(monster);
    }
    // The match is the second entry, so returning the first monster regardless of name would fail;
    // an unknown name gives null.
    EXPECT_EQ(data.FindMonster("Egg"), data.AllMonsters[1]);
    EXPECT_EQ(data.FindMonster("Slasher"), nullptr);
}

}  // namespace

TEST(GameDataLoadTest, ABrokenAssetIsReportedOnceAndNotReadAgainUntilReset) {
    // The process id keeps test processes that run at the same time from sharing a directory.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("marrowvale-broken-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Singletons");
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // the file closed before anything reads it.
    std::ofstream(root / "Singletons" / "GameData.json") << "{broken";
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root.string());
    // Anything cached by earlier tests in this process could otherwise decide the outcome before
    // the broken file is read.
    test::ResetProcessState();
    {
        engine::LogCapture log;
        // Three calls but a single error: the failed load is remembered, so callers that ask
        // repeatedly neither parse the file again nor fill the log.
        for (int call = 0; call < 3; ++call)
            EXPECT_EQ(GameData::Instance(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    }
    std::ofstream(root / "Singletons" / "GameData.json") << "{}";
    engine::Resources::SetRoot(root.string());
    // The file is valid by now, but the remembered failure has to be dropped before Instance will
    // look at it.
    GameData::Reset();
    EXPECT_NE(GameData::Instance(), nullptr) << "a reset reads the asset again";

    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this clean-up. The
    // root is put back before the directory it pointed to is deleted.
    engine::Resources::SetRoot(previousRoot);
    test::ResetProcessState();
    std::filesystem::remove_all(root);
}

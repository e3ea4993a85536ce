/*
 * Feeds ContentReader one JSON document whose numbers lie outside the limits of their fields and
 * checks the three places where that shows: the issues the reader collects, the warnings in the
 * log and the records it returns. The document loads even so, because a number out of range is
 * moved to the nearest limit instead of being refused. The log capture has to exist before the
 * read, since the warnings are counted from it afterwards.
 */
#include "core/content/content_ranges.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "combat/cards/weapon_card.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/content/content_reader.h"
#include "core/content/game_data.h"
#include "engine/core/log.h"

namespace {

using ::testing::ElementsAre;

// One record of each family with numbers no content should hold; each is read, reported and brought into range.
constexpr const char* OUT_OF_RANGE = R"({
  "AllMonsters": [{"Name": "Chaser", "Settings": {"Health": -5, "Speed": 1e9, "BaseDropChance": 3}}],
  "AllWaveData": [{"GroupsData": [{"spawn_chance": 5, "repeating_interval": 0,
                                   "wave_units_data": [{"min_number": 100000000, "UnitData": "Chaser"}]}]}],
  "AllWeapon": [{"CardNumber": 201, "AttackType": "SHOOT",
                 "Stats": {"NbProjectiles": 100000, "Bounce": -1, "critChance": 1e39, "ProjectileSpeed": 1e38}}],
  "AllGameDifficultySettings": [{"LevelTime": [30, 0], "MaxEnemies": 0}],
  "AllEffects": [{"Id": "boom", "Kind": "ExplodingEffect", "Chance": 7, "BaseSmokeAmount": 100000000},
                 {"Id": "sting", "Kind": "ChanceStatDamageEffect", "Chance": 500}]
})";

TEST(ContentRangesTest, NumbersOutOfTheirFamilysRangeAreReportedWithTheirPathAndBroughtIntoIt) {
    ContentReader reader;
    engine::LogCapture log;
    std::unique_ptr<GameData> data = reader.ReadGameData(OUT_OF_RANGE, "inline");
    ASSERT_NE(data, nullptr);

    // Keyed by path, so the comparison does not depend on the order of the reports. Two issues at
    // one path would merge here; the count of warnings below can still give them away.
    std::map<std::string, std::string> messages;
    for (const engine::JsonIssue& issue : reader.Issues())
        messages[issue.path] = issue.message;
    // The message quotes the number as the document has it: 1e39 is too large for a float, yet it
    // is printed as 1e+39, so the range is applied before the value is narrowed. The limits of
    // Chance depend on the effect's Kind: 7 becomes 1 for ExplodingEffect, while 500 becomes 100
    // for ChanceStatDamageEffect.
    const std::map<std::string, std::string> expected = {
        {"GameData.AllMonsters[0].Settings.Health", "-5 is out of range 1..1000000; using 1"},
        {"GameData.AllMonsters[0].Settings.Speed", "1000000000 is out of range 0..10000; using 10000"},
        {"GameData.AllMonsters[0].Settings.BaseDropChance", "3 is out of range 0..1; using 1"},
        {"GameData.AllWaveData[0].GroupsData[0].spawn_chance", "5 is out of range 0..1; using 1"},
        {"GameData.AllWaveData[0].GroupsData[0].repeating_interval", "0 is out of range 1..3600; using 1"},
        {"GameData.AllWaveData[0].GroupsData[0].wave_units_data[0].min_number",
         "100000000 is out of range 0..10000; using 10000"},
        {"GameData.AllWeapon[0].Stats.NbProjectiles", "100000 is out of range 0..100; using 100"},
        {"GameData.AllWeapon[0].Stats.Bounce", "-1 is out of range 0..100; using 0"},
        {"GameData.AllWeapon[0].Stats.critChance", "1e+39 is out of range 0..1; using 1"},
        {"GameData.AllWeapon[0].Stats.ProjectileSpeed", "1e+38 is out of range 0..50000; using 50000"},
        {"GameData.AllGameDifficultySettings[0].LevelTime[1]", "0 is out of range 1..3600; using 1"},
        {"GameData.AllGameDifficultySettings[0].MaxEnemies", "0 is out of range 1..10000; using 1"},
        {"GameData.AllEffects[0].Chance", "7 is out of range 0..1; using 1"},
        {"GameData.AllEffects[0].BaseSmokeAmount", "100000000 is out of range 0..10000; using 10000"},
        {"GameData.AllEffects[1].Chance", "500 is out of range 0..100; using 100"},
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), static_cast<int>(expected.size()));

    const UnitStats& monster = *data->AllMonsters.at(0)->Settings;
    EXPECT_EQ(monster.Health, 1);
    EXPECT_EQ(monster.Speed, 10000);
    const WaveGroupData& group = data->AllWaveData.at(0).GroupsData.at(0);
    EXPECT_FLOAT_EQ(group.spawn_chance, 1.0f);
    EXPECT_EQ(group.wave_units_data.at(0).min_number, 10000);
    // Stats is reached through a base pointer; the cast succeeds only if AttackType SHOOT made the
    // reader build RangedWeaponStats.
    auto stats = std::dynamic_pointer_cast<RangedWeaponStats>(data->AllWeapon.at(0)->Stats);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->NbProjectiles, ContentRanges::PROJECTILES_PER_SHOT.max);
    EXPECT_FLOAT_EQ(stats->critChance, 1.0f);
    // The range applies to the elements one by one: 30 lies inside 1..3600 and stays, 0 becomes 1.
    EXPECT_THAT(data->AllGameDifficultySettings.at(0).LevelTime, ElementsAre(30, 1));
    EXPECT_EQ(data->AllGameDifficultySettings.at(0).MaxEnemies, 1);
}

}  // namespace

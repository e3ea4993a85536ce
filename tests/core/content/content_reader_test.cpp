/*
 * Checks how JSON text becomes game records: fields left out take defaults, names and card numbers
 * become pointers to shared records, and mistakes become issues with a path while the rest still
 * loads. Most tests hand a ContentReader inline text and then inspect both its issue list and the
 * returned data; the others point the resource root at the shipped content or at the fixtures
 * first. A reader keeps its issues and template names from one read to the next, so tests that
 * need a clean list make a new reader. Only a document that cannot be used as a whole gives a null
 * result.
 */
#include "core/content/content_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/items/item_service.h"
#include "core/content/content_validator.h"
#include "core/content/game_data.h"
#include "core/content/probability_data.h"
#include "core/content/progress_data.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/io/resources.h"
#include "scenes/scene_catalog.h"
#include "tests/core/content/content_root.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Drops the messages and keeps the order, so that a test can compare where the issues lie without
// fixing their wording.
std::vector<std::string> Paths(const std::vector<engine::JsonIssue>& issues) {
    std::vector<std::string> paths;
    for (const engine::JsonIssue& issue : issues)
        paths.push_back(issue.path);
    return paths;
}

// Puts one problem on each line for the output of a failed expectation, where the matcher alone
// would not print the records readably.
std::string Describe(const std::vector<ContentValidator::Problem>& problems) {
    std::string text;
    for (const auto& problem : problems)
        text += problem.path + ": " + problem.message + "\n";
    return text;
}

class ContentReaderTest : public test::ContentRootTest {};

TEST_F(ContentReaderTest, TheShippedContentLoadsThroughItsSingletonsAndHolds) {
    // UseRoot also resets both singletons, so nothing loaded under an earlier root is carried into
    // this test. The capture follows at once because it must be in place before the Instance calls
    // for their warnings and errors to be counted.
    UseRoot(DataRoot());
    engine::LogCapture log;
    GameData* data = GameData::Instance();
    ProgressData* progress = ProgressData::Instance();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 0);

    // The registry has to be filled before validation, which looks up in it the template paths
    // that the content names.
    engine::TemplateRegistry templates;
    SceneCatalog::RegisterTemplates(templates);
    std::vector<ContentValidator::Problem> problems = ContentValidator().ValidateResources(templates);
    EXPECT_THAT(problems, IsEmpty()) << Describe(problems);

    // The run's shape: 20 waves ending with a boss group whose bosses resolve to the monster table.
    ASSERT_GE(data->AllWaveData.size(), 20u);
    // The first difficulty's table decides which wave is last: 20 entries give index 19.
    // AllWaveData may be longer than that table, so its own last element need not be the boss
    // wave.
    size_t lastWave = data->GetDifficultySettings(0).LevelTime.size() - 1;
    const auto& lastGroups = data->AllWaveData[lastWave].GroupsData;
    auto boss = std::ranges::find_if(lastGroups, &WaveGroupData::is_boss);
    // Has to stop the test here, because the loop below dereferences the iterator.
    ASSERT_NE(boss, lastGroups.end());
    for (const WaveUnitData& unit : boss->wave_units_data) {
        EXPECT_EQ(unit.UnitType, UnitKind::BOSS);
        EXPECT_EQ(unit.UnitData, data->FindMonster(unit.UnitData->Name)) << "the same record as AllMonsters holds";
    }
    EXPECT_EQ(data->AllDifficulty.size(), 6u);
    EXPECT_FLOAT_EQ(progress->EnemyScaling.Health, 1.0f);
}

TEST_F(ContentReaderTest, ReadsRecordsWithTheirDefaultsAndResolvesReferencesToTheSameRecords) {
    const char* text = R"({
      "GOLDCOLOR": "#FFD700",
      "AllMonsters": [{"ID": 1, "Name": "Chaser", "Settings": {"TemplatePath": "Prefabs/Enemies/Chaser", "Speed": 300}}],
      "AllWaveData": [{"WaveNumber": "1", "GroupsData": [
        {"spawn_timing": 4, "wave_units_data": [{"UnitData": "Chaser", "max_number": 3}]}]}],
      "EndlessEnemy": ["Chaser"],
      "AllEffects": [{"Id": "knife_bleed", "Kind": "BurningEffect", "BurningData": {"Chance": 0.5, "Damage": 2}}],
      "AllWeapon": [
        {"CardNumber": 201, "ItemName": "Knife", "HigherLevelCard": 202, "AttackType": "THRUST",
         "CardTypes": ["Blade", "Primitive"], "Effects": ["knife_bleed"]},
        {"CardNumber": 202, "ItemName": "Knife_2", "WeaponLevel": 2}],
      "AllCharacter": [{"CardNumber": 1001, "ItemName": "Hero", "FirstWeapons": [202], "MixLimit": [1002],
                        "AppearanceDatas": [{"SpritePath": "Sprites/Hat", "Position": "Head", "Depth": 2}]}]
    })";
    ContentReader reader;
    std::unique_ptr<GameData> data = reader.ReadGameData(text, "inline");
    ASSERT_NE(data, nullptr);
    EXPECT_THAT(Paths(reader.Issues()), IsEmpty());

    // Two hex digits per channel: FF is 255 and gives 1.0, D7 is 215 and gives 215/255, 00 gives
    // 0. With no alpha digits in the text, alpha is 1.
    EXPECT_EQ(data->GOLDCOLOR, (engine::Color{1.0f, 215.0f / 255.0f, 0.0f, 1.0f}));
    ASSERT_EQ(data->AllMonsters.size(), 1u);
    const UnitStats& stats = *data->AllMonsters[0]->Settings;
    // Only Speed and TemplatePath are given in Settings. The values that follow are defaults, so
    // changing a default in the record type breaks this test and alters content that leaves the
    // field out.
    EXPECT_EQ(stats.Speed, 300);
    EXPECT_EQ(stats.Health, 3);
    EXPECT_FLOAT_EQ(stats.HealthIncreaseEachWave, 2.0f);
    EXPECT_TRUE(stats.can_drop_consumables);

    const WaveGroupData& group = data->AllWaveData.at(0).GroupsData.at(0);
    EXPECT_EQ(group.spawn_timing, 4);
    EXPECT_EQ(group.repeating, 999);
    EXPECT_EQ(group.repeating_interval, 3);
    EXPECT_EQ(group.min_repeating_interval, 1);
    EXPECT_EQ(group.area, -1);
    EXPECT_EQ(group.max_wave, 99);
    // UnitType and min_number are absent from the text and become ENEMY and 1; max_number is given
    // as 3. UnitData was the string "Chaser" and is now the very pointer that AllMonsters holds,
    // not a copy.
    const WaveUnitData& unit = group.wave_units_data.at(0);
    EXPECT_EQ(unit.UnitType, UnitKind::ENEMY);
    EXPECT_EQ(unit.min_number, 1);
    EXPECT_EQ(unit.max_number, 3);
    EXPECT_EQ(unit.UnitData, data->AllMonsters[0]);
    EXPECT_THAT(data->EndlessEnemy, ElementsAre(data->AllMonsters[0]));

    ASSERT_EQ(data->AllWeapon.size(), 2u);
    const WeaponCard& knife = *data->AllWeapon[0];
    // The link to the next tier is weak, hence lock(); AllWeapon is what the test compares it
    // with. Card 202 names no higher tier, so its own link is expired.
    EXPECT_EQ(knife.HigherLevelCard.lock(), data->AllWeapon[1]) << "a tier that comes later in the list";
    EXPECT_EQ(knife.AttackType, AttackType::THRUST);
    EXPECT_EQ(knife.WeaponLevel, 1);
    EXPECT_THAT(knife.CardTypes, ElementsAre(CardType::Blade, CardType::Primitive));
    ASSERT_EQ(knife.Effects.size(), 1u);
    EXPECT_EQ(knife.Effects[0], data->FindEffect("knife_bleed")) << "the shared effect record";
    EXPECT_TRUE(data->AllWeapon[1]->HigherLevelCard.expired());
    const CharacterCard& hero = *data->AllCharacter.at(0);
    // FirstWeapons turns card numbers into records, but MixLimit keeps the plain number. No
    // character 1002 exists in this text and the read still reports nothing.
    EXPECT_THAT(hero.FirstWeapons, ElementsAre(data->AllWeapon[1]));
    EXPECT_THAT(hero.MixLimit, ElementsAre(1002));
    ASSERT_EQ(hero.AppearanceDatas.size(), 1u);
    EXPECT_EQ(hero.AppearanceDatas[0]->Position, "Head");
    EXPECT_EQ(hero.AppearanceDatas[0]->Depth, 2);
}

TEST_F(ContentReaderTest, ReportsMisspeltFieldsUnknownMembersAndDanglingReferencesWithTheirPaths) {
    const char* text = R"({
      "AllMonstres": [],
      "AllMonsters": [{"Name": "Chaser", "Settings": {"Helth": 5}}],
      "AllWaveData": [{"GroupsData": [
        {"spwan_timing": 4, "wave_units_data": [{"UnitType": "ENEMIES", "UnitData": "Ghost"}]}]}],
      "EndlessEnemy": ["Chaser", "Ghost"],
      "AllWeapon": [{"CardNumber": 201, "HigherLevelCard": 555, "CardTypes": ["Gun", "Laser"]}],
      "AllCharacter": [{"CardNumber": 1001, "FirstWeapons": [201, 999]}]
    })";
    ContentReader reader;
    engine::LogCapture log;
    std::unique_ptr<GameData> data = reader.ReadGameData(text, "inline");
    ASSERT_NE(data, nullptr) << "bad fields keep their defaults; the rest loads";

    // Nine mistakes give nine issues, compared without regard to order. The indices count
    // positions in the document, not in the lists that result from it.
    EXPECT_THAT(
        Paths(reader.Issues()),
        UnorderedElementsAre("GameData.AllMonstres", "GameData.AllMonsters[0].Settings.Helth",
                             "GameData.AllWaveData[0].GroupsData[0].spwan_timing",
                             "GameData.AllWaveData[0].GroupsData[0].wave_units_data[0].UnitType",
                             "GameData.AllWaveData[0].GroupsData[0].wave_units_data[0].UnitData",
                             "GameData.EndlessEnemy[1]", "GameData.AllWeapon[0].CardTypes[1]",
                             "GameData.AllWeapon[0].HigherLevelCard", "GameData.AllCharacter[0].FirstWeapons[1]"));
    EXPECT_THAT(reader.Issues(), Contains(Field(&engine::JsonIssue::message, HasSubstr("\"Ghost\""))));
    // The log line is the path, a colon and the message, so a warning can be traced to its field
    // without the reader at hand.
    EXPECT_TRUE(log.Contains("GameData.AllWeapon[0].CardTypes[1]: \"Laser\" is none of", engine::LogLevel::WARNING));

    // A unit with an unknown name stays in its group with a null UnitData, so code that walks wave
    // units after a faulty read can meet a null pointer. Lists of references behave differently:
    // the entry that cannot be resolved is left out, and ["Chaser", "Ghost"] becomes a list of
    // one.
    const WaveUnitData& unit = data->AllWaveData.at(0).GroupsData.at(0).wave_units_data.at(0);
    EXPECT_EQ(unit.UnitType, UnitKind::ENEMY);
    EXPECT_EQ(unit.UnitData, nullptr);
    EXPECT_THAT(data->EndlessEnemy, ElementsAre(data->AllMonsters[0]));
    EXPECT_THAT(data->AllWeapon[0]->CardTypes, ElementsAre(CardType::Gun));
    EXPECT_THAT(data->AllCharacter[0]->FirstWeapons, ElementsAre(data->AllWeapon[0]));
}

TEST_F(ContentReaderTest, KeepsEveryTemplateTheRecordsNameWithTheFieldsPath) {
    ContentReader reader;
    std::unique_ptr<GameData> data = reader.ReadGameData(R"({
      "LocalPlayerTemplate": "Prefabs/Players/LocalPlayer",
      "AIPlayerTemplate": "",
      "PlayerStats": {"TemplatePath": "Prefabs/Players/LocalPlayer"},
      "AllMonsters": [{"Name": "Chaser", "Settings": {"TemplatePath": "Prefabs/Enemies/Chaser"}}],
      "AllEffects": [{"Id": "turret", "Kind": "TurretEffect", "Template": "Prefabs/Structures/Turret",
                      "Stats": {"ProjectileTemplatePath": "Prefabs/Projectiles/Spike"}}],
      "AllWeapon": [{"CardNumber": 201, "AttackType": "SHOOT",
                     "Stats": {"ProjectileTemplatePath": "Prefabs/Projectiles/Pellet"}}]
    })",
                                                         "inline");
    ASSERT_NE(data, nullptr);
    // Uses the same reader as the game data, so Templates() afterwards holds the entries of both
    // documents. The game data has to be read first because it is passed in here.
    std::unique_ptr<ItemService> service =
        reader.ReadItemService(R"({"PickTemplate": "Prefabs/Pickups/Pick"})", "Singletons/ItemService", *data);
    ASSERT_NE(service, nullptr);
    EXPECT_THAT(Paths(reader.Issues()), IsEmpty());

    std::vector<std::pair<std::string, std::string>> named;
    for (const ContentLinks::NamedTemplate& entry : reader.Templates())
        named.emplace_back(entry.path, entry.templatePath);
    // The paths start with the kind of document, GameData or ItemService, not with the name
    // "inline" passed to the read. Entries are kept per field: LocalPlayer appears twice because
    // two fields name it.
    EXPECT_THAT(named,
                UnorderedElementsAre(
                    std::pair{"GameData.LocalPlayerTemplate", "Prefabs/Players/LocalPlayer"},
                    std::pair{"GameData.PlayerStats.TemplatePath", "Prefabs/Players/LocalPlayer"},
                    std::pair{"GameData.AllMonsters[0].Settings.TemplatePath", "Prefabs/Enemies/Chaser"},
                    std::pair{"GameData.AllEffects[0].Template", "Prefabs/Structures/Turret"},
                    std::pair{"GameData.AllEffects[0].Stats.ProjectileTemplatePath", "Prefabs/Projectiles/Spike"},
                    std::pair{"GameData.AllWeapon[0].Stats.ProjectileTemplatePath", "Prefabs/Projectiles/Pellet"},
                    std::pair{"ItemService.PickTemplate", "Prefabs/Pickups/Pick"}))
        << "an empty path names no template";
}

TEST_F(ContentReaderTest, IncludedDocumentsAreReadAsPartOfTheMainOne) {
    UseRoot(FixtureRoot());
    ContentReader reader;
    std::unique_ptr<GameData> data =
        reader.ReadGameData(engine::Resources::LoadText("Singletons/GameData").value_or(""), "Singletons/GameData");
    ASSERT_NE(data, nullptr);
    EXPECT_THAT(Paths(reader.Issues()), IsEmpty());
    EXPECT_EQ(data->AllWaveData.size(), 21u);
    EXPECT_EQ(data->MaskColors.size(), 5u);
    EXPECT_EQ(data->AllGameDifficultySettings.size(), 6u);
    // The group and the monster it names are compared as pointers, so the match holds only if
    // references are resolved against the records of all the included documents together.
    EXPECT_EQ(data->GroupsDataInAllWaves.at(0).wave_units_data.at(0).UnitData, data->FindMonster("Tree"))
        << "a reference across included documents";
}

TEST_F(ContentReaderTest, BrokenDocumentSetsAreReported) {
    UseRoot(FixtureRoot());
    struct Case {
        const char* document;
        bool loads;
        const char* path;
        const char* message;
    };
    // The cases show what is fatal. A repeated key or an include inside an included document is
    // reported and the rest loads; an include that cannot be found or a syntax error gives null.
    // Where the fault lies in an included document, the path starts with that document's name, as
    // in common/colors.MaskColors.
    const Case cases[] = {
        {"duplicate_key", true, "common/colors.MaskColors", "already given in \"duplicate_key\""},
        {"missing_include", false, "missing_include.Include", "common/nowhere"},
        {"nested_include", true, "common/nesting.Include", "cannot include further"},
        {"bad_syntax", false, "bad_syntax", "JSON syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // Made anew for each case, since a shared reader or capture would let an earlier case's
        // issue satisfy a later one.
        ContentReader reader;
        engine::LogCapture log;
        std::unique_ptr<GameData> data =
            reader.ReadGameData(engine::Resources::LoadText(c.document).value_or(""), c.document);
        EXPECT_EQ(data != nullptr, c.loads);
        // Both fields must match on the same issue; other issues beside it are allowed.
        EXPECT_THAT(reader.Issues(),
                    Contains(testing::AllOf(Field(&engine::JsonIssue::path, c.path),
                                            Field(&engine::JsonIssue::message, HasSubstr(c.message)))));
        EXPECT_TRUE(log.Contains(c.path, engine::LogLevel::WARNING));
    }
}

TEST_F(ContentReaderTest, ReadsTheSmallAssets) {
    ContentReader reader;
    std::unique_ptr<ProgressData> progress =
        reader.ReadProgressData(R"({"EnemyScaling": {"Health": 1.5, "Speed": "fast"}})", "Singletons/ProgressData");
    ASSERT_NE(progress, nullptr);
    // Health comes from the text, Damage is left out, and Speed holds a string where a number
    // belongs. The last two both end at the default of 1, but only the wrong type is reported.
    EXPECT_FLOAT_EQ(progress->EnemyScaling.Health, 1.5f);
    EXPECT_FLOAT_EQ(progress->EnemyScaling.Damage, 1.0f);
    EXPECT_FLOAT_EQ(progress->EnemyScaling.Speed, 1.0f);
    EXPECT_THAT(Paths(reader.Issues()), ElementsAre("ProgressData.EnemyScaling.Speed"));

    std::unique_ptr<ProbabilityData> tiers = reader.ReadProbabilityData(
        R"({"LevelProbabilities": [{"Level": 1, "Probability": [1, 0]}, {"Level": 5, "Probability": [0.7, 0.3]}]})",
        "tiers");
    ASSERT_NE(tiers, nullptr);
    // The argument 1 yields the second entry, whose Level is 5, and not the entry with Level 1.
    // Callers therefore cannot pass a level and expect the entry that carries it.
    EXPECT_EQ(tiers->GetLevelProbability(1).Level, 5);
    EXPECT_THAT(tiers->GetLevelProbability(1).Probability, ElementsAre(0.7f, 0.3f));

    EXPECT_EQ(reader.ReadProgressData("[1, 2]", "list"), nullptr) << "a document must be an object";
    // The issue of the first read is still listed, which shows that a reader adds up its issues.
    // The second path is the bare document name, because the fault is the document itself and no
    // field in it.
    EXPECT_THAT(Paths(reader.Issues()), ElementsAre("ProgressData.EnemyScaling.Speed", "list"));
}

}  // namespace

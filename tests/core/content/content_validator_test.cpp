/*
 * Checks that ContentValidator accepts content that holds and names the exact record when it does
 * not. There are two ways in: broken fixture documents are validated by name, which covers both
 * reading faults and record checks, and intact fixture data is read, broken in memory by one entry
 * of a table and passed to Validate. The fixture content therefore has to be free of problems, or
 * the tests that expect a single cause prove nothing. Further tests cover template lookup, the
 * number of regular waves and the enemy scaling.
 */
#include "core/content/content_validator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/content/content_reader.h"
#include "core/content/game_data.h"
#include "core/content/progress_data.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/io/resources.h"
#include "tests/core/content/content_root.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Problem = ContentValidator::Problem;

std::string Describe(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& problem : problems)
        text += problem.path + ": " + problem.message + "\n";
    return text;
}

// The path must be equal and the message need only contain the fragment, both on the same problem.
// Contains tolerates further problems, since one broken value may offend several checks.
auto ProblemAt(const std::string& path, const std::string& fragment) {
    return Contains(AllOf(Field(&Problem::path, path), Field(&Problem::message, HasSubstr(fragment))));
}

class ContentValidatorTest : public test::ContentRootTest {
protected:
    // Runs before each test body, as the framework builds a new fixture object for every test. The
    // base class destructor puts the earlier root back.
    ContentValidatorTest() { UseRoot(FixtureRoot()); }

    /// The fixture content, which holds, read fresh for a test to break.
    std::unique_ptr<GameData> ReadFixture() {
        // The reader lives only for this call; the returned data is owned by the caller and may be
        // changed freely without touching another test.
        ContentReader reader;
        std::unique_ptr<GameData> data =
            reader.ReadGameData(engine::Resources::LoadText("Singletons/GameData").value_or(""), "Singletons/GameData");
        // ASSERT macros return without a value and so cannot be used in a function that returns
        // one. Callers check the pointer for null themselves before they use it.
        EXPECT_THAT(reader.Issues(), IsEmpty());
        return data;
    }

    ContentValidator validator;
    // Holds the three template paths the fixture content needs; a new prefab path in the fixtures
    // has to be added to FixtureTemplates too, or validation reports it.
    engine::TemplateRegistry templates = FixtureTemplates();
};

TEST_F(ContentValidatorTest, TheFixtureContentHolds) {
    std::vector<Problem> problems = validator.ValidateResources(templates);
    EXPECT_THAT(problems, IsEmpty()) << Describe(problems);
}

TEST_F(ContentValidatorTest, RejectsBrokenFixtureDocumentsWithTheRecordsPath) {
    struct Case {
        const char* document;
        const char* path;
        const char* fragment;
    };
    // The first three documents can be read but break a rule or a reference, the fourth has a
    // field of the wrong type and the last does not exist. All five come back as problems in the
    // list, so a caller has one result to look at.
    const Case cases[] = {
        {"nineteen_waves", "GameData.AllWaveData", "holds 19 waves; a run needs at least 20"},
        {"unknown_monster", "GameData.AllWaveData[4].GroupsData[0].wave_units_data[0].UnitData", "\"Ghost\""},
        {"short_colors", "GameData.MaskColors", "fewer than LevelColors (5)"},
        {"wrong_type", "GameData.AllWaveData[3].GroupsData[0].spawn_timing", "expected an integer, found string"},
        {"no_such_document", "no_such_document", "no document"},
    };
    for (const Case& c : cases) {
        std::vector<Problem> problems = validator.ValidateGameDataAsset(c.document, templates);
        EXPECT_THAT(problems, ProblemAt(c.path, c.fragment)) << c.document << "\n" << Describe(problems);
    }
}

// The same document that validation rejects still loads through GameData: the faulty spawn_timing
// becomes its default 1 and the only trace is a warning.
TEST_F(ContentValidatorTest, AWrongTypedFieldIsLoggedWithItsPathAndKeepsItsDefault) {
    engine::LogCapture log;
    std::unique_ptr<GameData> data =
        GameData::LoadAsset(engine::Resources::LoadText("wrong_type").value_or(""), "wrong_type");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->AllWaveData.at(3).GroupsData.at(0).spawn_timing, 1);
    EXPECT_TRUE(log.Contains("GameData.AllWaveData[3].GroupsData[0].spawn_timing: expected an integer",
                             engine::LogLevel::WARNING));
}

TEST_F(ContentValidatorTest, AProblemFoundWhileReadingIsNotReportedAgainByTheRecordChecks) {
    std::vector<Problem> problems = validator.ValidateGameDataAsset("unknown_monster", templates);
    const std::string path = "GameData.AllWaveData[4].GroupsData[0].wave_units_data[0].UnitData";
    // The unknown name leaves UnitData null, which a check of the finished records could report a
    // second time. Counting by path requires exactly one report from the two stages together.
    EXPECT_EQ(std::ranges::count(problems, path, &Problem::path), 1) << Describe(problems);
}

TEST_F(ContentValidatorTest, ATemplatePathNoBuilderIsRegisteredAtFailsWithTheRecordsPath) {
    // Everything the fixtures name is registered except the boss, so the one problem must be at
    // AllMonsters[2]. The builders do nothing because only the presence of a path matters here.
    engine::TemplateRegistry withoutBoss;
    for (const char* path : {"Prefabs/Enemies/Chaser", "Prefabs/Neutrals/Tree"})
        withoutBoss.Register(path, [](engine::SceneObject&) {});
    std::vector<Problem> problems = validator.ValidateGameDataAsset("Singletons/GameData", withoutBoss);
    EXPECT_THAT(problems, ProblemAt("GameData.AllMonsters[2].Settings.TemplatePath", "\"Prefabs/Bosses/Boss\""));
    EXPECT_EQ(problems.size(), 1u) << Describe(problems);
}

// One way to spoil valid data and the problem it must cause. The name also becomes part of the
// test's name, so it has to stay unique after its punctuation is replaced.
struct Breakage {
    const char* name;
    std::function<void(GameData&)> breakIt;
    const char* path;
    const char* fragment;
};

// Makes a card with a number, a tier and a name derived from the number, so 201 becomes
// "Weapon_201". Two cards built here differ in name unless a test changes that, which matters for
// the checks on tiers.
std::shared_ptr<WeaponCard> Weapon(int number, int tier) {
    auto weapon = std::make_shared<WeaponCard>();
    weapon->CardNumber = number;
    weapon->ItemName = "Weapon_" + std::to_string(number);
    weapon->WeaponLevel = tier;
    return weapon;
}

// Uses at(), so a fixture with too few waves or an empty wave throws instead of reading past the
// end.
WaveGroupData& FirstGroup(GameData& data, size_t wave) {
    return data.AllWaveData.at(wave).GroupsData.at(0);
}
WaveUnitData& FirstUnit(GameData& data, size_t wave) {
    return FirstGroup(data, wave).wave_units_data.at(0);
}

const std::vector<Breakage>& Breakages() {
    // Several entries sit right on a limit. A group at second 30 of a 30-second wave is already
    // too late, and min_difficulty 6 fails because six difficulties are numbered 0 to 5. Where two
    // fields disagree, the path names one of them: raising min_number to 3 is reported at
    // max_number.
    static const std::vector<Breakage> breakages = {
        {"group chance above one", [](GameData& d) { FirstGroup(d, 2).spawn_chance = 1.5f; },
         "GameData.AllWaveData[2].GroupsData[0].spawn_chance", "[0, 1]"},
        {"unit chance below zero", [](GameData& d) { FirstUnit(d, 2).spawn_chance = -0.1f; },
         "GameData.AllWaveData[2].GroupsData[0].wave_units_data[0].spawn_chance", "[0, 1]"},
        {"more at least than at most", [](GameData& d) { FirstUnit(d, 1).min_number = 3; },
         "GameData.AllWaveData[1].GroupsData[0].wave_units_data[0].max_number", "below min_number 3"},
        {"no interval", [](GameData& d) { FirstGroup(d, 1).repeating_interval = 0; },
         "GameData.AllWaveData[1].GroupsData[0].repeating_interval", "below 1"},
        {"no minimum interval", [](GameData& d) { d.HordeGroups[0].min_repeating_interval = 0; },
         "GameData.HordeGroups[0].min_repeating_interval", "below 1"},
        {"an area of no size", [](GameData& d) { d.ExtraGroups[0].area = 0; }, "GameData.ExtraGroups[0].area",
         "neither -1 nor a size"},
        {"no difficulty that high", [](GameData& d) { FirstGroup(d, 1).min_difficulty = 6; },
         "GameData.AllWaveData[1].GroupsData[0].min_difficulty", "no difficulty level"},
        {"a group after its wave", [](GameData& d) { FirstGroup(d, 0).spawn_timing = 30; },
         "GameData.AllWaveData[0].GroupsData[0].spawn_timing", "past the end of the wave (30 s)"},
        {"a wave without groups", [](GameData& d) { d.AllWaveData[6].GroupsData.clear(); },
         "GameData.AllWaveData[6].GroupsData", "spawns nothing"},
        {"a player in a wave", [](GameData& d) { FirstUnit(d, 1).UnitType = UnitKind::PLAYER; },
         "GameData.AllWaveData[1].GroupsData[0].wave_units_data[0].UnitType", "not spawned by waves"},
        {"an enemy in the boss group", [](GameData& d) { FirstUnit(d, 19).UnitType = UnitKind::ENEMY; },
         "GameData.AllWaveData[19].GroupsData[0].wave_units_data[0].UnitType", "BOSS units only"},
        {"no boss at the end", [](GameData& d) { FirstGroup(d, 19).is_boss = false; }, "GameData.AllWaveData[19]",
         "no boss group"},
        {"no endless enemies", [](GameData& d) { d.EndlessEnemy.clear(); }, "GameData.EndlessEnemy", "is empty"},
        {"no endless shapes", [](GameData& d) { d.EndlessGroups.clear(); }, "GameData.EndlessGroups", "is empty"},
        {"no endless units", [](GameData& d) { d.EndlessUnitGroups.clear(); }, "GameData.EndlessUnitGroups",
         "is empty"},
        {"no hordes", [](GameData& d) { d.HordeGroups.clear(); }, "GameData.HordeGroups", "is empty"},
        {"two monsters of one name", [](GameData& d) { d.AllMonsters[2]->Name = "Chaser"; },
         "GameData.AllMonsters[2].Name", "also the name of GameData.AllMonsters[0]"},
        {"two monsters of one id", [](GameData& d) { d.AllMonsters[1]->ID = 1; }, "GameData.AllMonsters[1].ID",
         "also the ID"},
        {"a monster without template", [](GameData& d) { d.AllMonsters[0]->Settings->TemplatePath.clear(); },
         "GameData.AllMonsters[0].Settings.TemplatePath", "no template"},
        {"a monster without health", [](GameData& d) { d.AllMonsters[0]->Settings->Health = 0; },
         "GameData.AllMonsters[0].Settings.Health", "below 1"},
        {"five difficulties", [](GameData& d) { d.AllGameDifficultySettings.pop_back(); },
         "GameData.AllGameDifficultySettings", "holds 5 entries"},
        {"seven difficulty cards", [](GameData& d) { d.AllDifficulty.push_back(std::make_shared<DifficultyCard>()); },
         "GameData.AllDifficulty", "holds 7 cards"},
        {"difficulty levels out of order", [](GameData& d) { d.AllDifficulty[3]->DifficultyLevel = 4; },
         "GameData.AllDifficulty[3].DifficultyLevel", "asks for 3"},
        {"wave tables of two lengths", [](GameData& d) { d.AllGameDifficultySettings[2].LevelTime.pop_back(); },
         "GameData.AllGameDifficultySettings[2].LevelTime", "holds 19 waves where the first difficulty holds 20"},
        {"wave tables shorter than a regular run",
         [](GameData& d) {
             // Shortens all the tables alike, so they still agree with each other and only the
             // comparison with the regular run's 20 waves can fail. Shortening one, as in the
             // entry before, trips the check between difficulties.
             for (GameDifficultySettings& settings : d.AllGameDifficultySettings)
                 settings.LevelTime.pop_back();
         },
         "GameData.AllGameDifficultySettings[0].LevelTime", "holds 19 waves where a regular run has 20"},
        {"no first endless wave", [](GameData& d) { d.AllWaveData.pop_back(); }, "GameData.AllWaveData",
         "holds 20 waves; the 20 of a regular run and the first endless wave make 21"},
        {"a wave of no seconds", [](GameData& d) { d.AllGameDifficultySettings[1].LevelTime[5] = 0; },
         "GameData.AllGameDifficultySettings[1].LevelTime[5]", "below 1"},
        {"no cap", [](GameData& d) { d.AllGameDifficultySettings[0].MaxEnemies = 0; },
         "GameData.AllGameDifficultySettings[0].MaxEnemies", "below 1"},
        {"four tier colours", [](GameData& d) { d.LevelColors.resize(4); }, "GameData.LevelColors",
         "tiers up to 4 need 5"},
        {"short text colours", [](GameData& d) { d.LevelTextColors.pop_back(); }, "GameData.LevelTextColors",
         "fewer than LevelColors"},
        {"two cards of one number", [](GameData& d) { d.AllDifficulty[1]->CardNumber = 5000; },
         "GameData.AllDifficulty[1].CardNumber", "also the number of GameData.AllDifficulty[0]"},
        {"two cards of one name", [](GameData& d) { d.AllDifficulty[4]->ItemName = "Difficulty_0"; },
         "GameData.AllDifficulty[4].ItemName", "also the name"},
        {"a limit that is no number", [](GameData& d) { d.LimitPropIds = "7, x"; }, "GameData.LimitPropIds",
         "piece 1 \" x\" is not a card number"},
        {"a limit that names no weapon",
         [](GameData& d) {
             // Pieces are counted from 0: "201" is piece 0 and finds its weapon, "202" is piece 1
             // and finds none.
             d.AllWeapon = {Weapon(201, 1)};
             d.LimitWeaponIds = "201,202";
         },
         "GameData.LimitWeaponIds", "piece 1: no weapon has card number 202"},
        {"a tier out of step",
         [](GameData& d) {
             // A link must go up by exactly one tier, and 1 to 3 skips one. The names differ as
             // well, but only the message about the tier is looked for.
             d.AllWeapon = {Weapon(201, 1), Weapon(202, 3)};
             d.AllWeapon[0]->HigherLevelCard = d.AllWeapon[1];
         },
         "GameData.AllWeapon[0].HigherLevelCard", "tier 3 does not follow tier 1"},
        {"tiers of one weapon under two names",
         [](GameData& d) {
             // The tiers 1 and 2 are in step here, which leaves the differing names as the fault.
             d.AllWeapon = {Weapon(201, 1), Weapon(202, 2)};
             d.AllWeapon[0]->HigherLevelCard = d.AllWeapon[1];
         },
         "GameData.AllWeapon[0].HigherLevelCard",
         "the next tier is named \"Weapon_202\", not \"Weapon_201\": a weapon keeps its name across its tiers"},
        {"two weapons of one name that are no tiers of each other",
         [](GameData& d) {
             // Without a HigherLevelCard link between them, two cards may not share a name; linked
             // tiers, by contrast, must share it.
             d.AllWeapon = {Weapon(201, 1), Weapon(202, 1)};
             d.AllWeapon[1]->ItemName = "Weapon_201";
         },
         "GameData.AllWeapon[1].ItemName", "\"Weapon_201\" is also the name of GameData.AllWeapon[0]"},
        {"a tier past the highest", [](GameData& d) { d.AllWeapon = {Weapon(201, 5)}; },
         "GameData.AllWeapon[0].WeaponLevel", "no tier"},
        {"a mix partner that is no character",
         [](GameData& d) {
             auto hero = std::make_shared<CharacterCard>();
             hero->CardNumber = 1001;
             hero->ItemName = "Hero";
             // Reading keeps MixLimit as plain numbers, so this check is where a number without a
             // character comes to light.
             hero->MixLimit = {1002};
             d.AllCharacter = {hero};
         },
         "GameData.AllCharacter[0].MixLimit[0]", "no character has card number 1002"},
    };
    // The list is static, so the reference stays valid after the call.
    return breakages;
}

// Joins the fixture content with a Breakage parameter, so the table's entries run as separate
// tests, each with its own fixture object.
class ContentValidatorBreakageTest : public ContentValidatorTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(ContentValidatorBreakageTest, ReportsTheBrokenRecord) {
    std::unique_ptr<GameData> data = ReadFixture();
    ASSERT_NE(data, nullptr);
    // The data was read anew for this entry, so no damage from another one is left in it. Validate
    // then sees the records in memory only; no template registry is passed.
    GetParam().breakIt(*data);
    std::vector<Problem> problems = validator.Validate(*data);
    EXPECT_THAT(problems, ProblemAt(GetParam().path, GetParam().fragment)) << Describe(problems);
}

INSTANTIATE_TEST_SUITE_P(Records, ContentValidatorBreakageTest, ::testing::ValuesIn(Breakages()),
                         [](const ::testing::TestParamInfo<Breakage>& test) {
                             std::string name = test.param.name;
                             // Test names may not contain spaces or punctuation, so "no hordes"
                             // becomes "no_hordes". The cast is needed because std::isalnum is
                             // undefined for negative char values.
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

TEST_F(ContentValidatorTest, TheWaveTablesMustAgreeWithTheRegularRunsNumberOfWaves) {
    std::unique_ptr<GameData> data = ReadFixture();
    ASSERT_NE(data, nullptr);
    // Shows that the data holds with the usual count, so the problems found after the change come
    // from the new count alone.
    ASSERT_THAT(validator.Validate(*data), IsEmpty());
    // A static member shared by the whole process, so the change outlasts this test's body. With
    // 19 regular waves plus the first endless one, 20 are wanted and the fixture's 21 are one too
    // many; a surplus is rejected just like a shortage.
    PlayerRunData::RegularWaveCount = 19;
    std::vector<Problem> problems = validator.Validate(*data);
    EXPECT_THAT(problems, ProblemAt("GameData.AllWaveData", "holds 21 waves; the 19 of a regular run"));
    // The mismatch has to be reported for every difficulty, not just for the first one found.
    for (size_t i = 0; i < data->AllGameDifficultySettings.size(); ++i) {
        EXPECT_THAT(problems, ProblemAt(fmt::format("GameData.AllGameDifficultySettings[{}].LevelTime", i),
                                        "holds 20 waves where a regular run has 19"));
    }
}

TEST_F(ContentValidatorTest, EnemyScalingMustBePositive) {
    ProgressData progress;
    EXPECT_THAT(validator.Validate(progress), IsEmpty());
    // Zero itself is refused, so a scale must be strictly above it. The untouched defaults passed
    // just before, which leaves Damage as the only cause.
    progress.EnemyScaling.Damage = 0.0f;
    EXPECT_THAT(validator.Validate(progress), ProblemAt("ProgressData.EnemyScaling.Damage", "not above 0"));
}

}  // namespace

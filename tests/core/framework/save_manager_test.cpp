#include "core/framework/save_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/character_roster_port.h"
#include "core/framework/current_settings.h"
#include "core/framework/port.h"
#include "engine/core/log.h"
#include "engine/io/localizer.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::PlayerPrefs;

class FixedRoster final : public CharacterRosterPort {
public:
    std::vector<std::string> CharacterNames() const override { return {"Hero", "Rogue"}; }
};

class SaveManagerTest : public test::EngineTest {
protected:
    SaveManagerTest() { engine::Resources::SetRoot(MARROWVALE_DATA_DIR); }

    SaveManager& Wake() { return Create("SaveManager").AddComponent<SaveManager>(); }
};

TEST(SaveStateTest, RoundTripsWithAndWithoutALanguage) {
    SaveState fresh;
    std::string xml = fresh.ToXml();
    EXPECT_NE(xml.find("<?xml"), std::string::npos);
    EXPECT_EQ(xml.find("Language"), std::string::npos) << "no language, no element";
    auto read = SaveState::FromXml(xml);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->ShowPing);
    EXPECT_TRUE(read->ShowFrameRate);
    EXPECT_FALSE(read->Language);

    SaveState chosen{true, false, "en"};
    auto back = SaveState::FromXml(chosen.ToXml());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->ShowPing);
    EXPECT_FALSE(back->ShowFrameRate);
    EXPECT_EQ(back->Language, "en");
    EXPECT_LT(chosen.ToXml().find("ShowPing"), chosen.ToXml().find("ShowFrameRate"));
}

TEST(SaveStateTest, RejectsWhatIsNoSettingsRecord) {
    engine::LogCapture log;
    for (const char* xml : {"", "<SaveState>", "<Other><ShowPing>true</ShowPing></Other>",
                            "<SaveState><ShowPing>maybe</ShowPing></SaveState>"}) {
        EXPECT_FALSE(SaveState::FromXml(xml)) << xml;
    }
}

TEST_F(SaveManagerTest, AFirstLaunchStoresAFreshRecord) {
    engine::LogCapture log;
    SaveManager& saves = Wake();
    EXPECT_TRUE(log.Contains("Creating new save file", engine::LogLevel::INFO));
    EXPECT_TRUE(PlayerPrefs::HasKey(SaveManager::SAVE_KEY));
    EXPECT_TRUE(saves.state.ShowFrameRate);
    EXPECT_EQ(SaveManager::Instance(), &saves);
}

TEST_F(SaveManagerTest, AnUnreadableRecordIsLoggedAndReplaced) {
    PlayerPrefs::SetString(SaveManager::SAVE_KEY, "<<garbage");
    engine::LogCapture log;
    Wake();
    EXPECT_TRUE(log.Contains("cannot be read", engine::LogLevel::ERROR));
    EXPECT_TRUE(SaveState::FromXml(PlayerPrefs::GetString(SaveManager::SAVE_KEY)));
}

TEST_F(SaveManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsRecord) {
    SaveManager& first = Wake();
    first.state.ShowPing = true;
    engine::Ref<engine::SceneObject> second = Create("second");
    second->AddComponent<SaveManager>();
    EXPECT_FALSE(second);
    EXPECT_EQ(SaveManager::Instance(), &first);
    EXPECT_TRUE(first.state.ShowPing);
}

TEST_F(SaveManagerTest, TheBestLevelOnlyRises) {
    SaveManager::UpdateCharacterMaxLevel("Hero", 2);
    SaveManager::UpdateCharacterMaxLevel("Hero", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Hero_Level"), 2);
    SaveManager::UpdateLockState("Hero", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Hero_LOCK"), 1);
}

TEST_F(SaveManagerTest, ADifficultyCountsAsPassedWhenAnyRosterCharacterWonAtLeastIt) {
    PlayerPrefs::SetInt("Rogue_Level", 2);
    PlayerPrefs::SetInt("Stranger_Level", 5);
    EXPECT_FALSE(SaveManager::CheckPassLevelState(0)) << "without a roster there are no characters";

    Port<CharacterRosterPort>::Install(std::make_unique<FixedRoster>());
    const struct {
        int difficulty;
        bool passed;
    } cases[] = {{-1, true}, {0, true}, {2, true}, {3, false}, {5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(SaveManager::CheckPassLevelState(c.difficulty), c.passed) << "difficulty " << c.difficulty;
}

TEST_F(SaveManagerTest, TheEndlessBestGoesByDifficultyThenLevel) {
    struct Run {
        int difficulty, level;
        int storedDifficulty, storedLevel;
    };
    PlayerPrefs::SetInt("Hero_EndLessDiff", 1);
    PlayerPrefs::SetInt("Hero_EndLessLevel", 35);
    const Run runs[] = {{2, 12, 2, 12}, {1, 50, 2, 12}, {2, 12, 2, 12}, {2, 13, 2, 13}};
    for (const Run& run : runs) {
        SaveManager::UpdateEndLessMaxLevel("Hero", run.level, run.difficulty);
        EXPECT_EQ(PlayerPrefs::GetInt("Hero_EndLessDiff"), run.storedDifficulty);
        EXPECT_EQ(PlayerPrefs::GetInt("Hero_EndLessLevel"), run.storedLevel);
    }
}

TEST_F(SaveManagerTest, TheLanguageFollowsTheSystemOnAFirstLaunchAndIsStored) {
    const char* previous = std::getenv("LC_ALL");
    std::string kept = previous ? previous : "";
    struct Case {
        const char* locale;
        const char* language;
    };
    for (const Case& c : {Case{"zh_TW.UTF-8", "zh-CN"}, Case{"de_DE.UTF-8", "en"}}) {
        SCOPED_TRACE(c.locale);
        PlayerPrefs::DeleteAll();
        setenv("LC_ALL", c.locale, 1);
        engine::SceneObject& object = Create("settings");
        object.AddComponent<SaveManager>();
        object.AddComponent<CurrentSettings>();
        Step();
        EXPECT_EQ(CurrentSettings::Instance()->GetCurLanguage(), c.language);
        EXPECT_EQ(SaveManager::Instance()->state.Language, c.language);
        EXPECT_NE(PlayerPrefs::GetString(SaveManager::SAVE_KEY).find(c.language), std::string::npos);
        engine::DestroyImmediate(object);
    }
    if (previous) {
        setenv("LC_ALL", kept.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

}  // namespace

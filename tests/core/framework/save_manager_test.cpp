/*
 * Checks how settings and progress survive being stored. SaveManager reads a SaveState as XML from
 * PlayerPrefs when it wakes, and a record it cannot fully read is copied to a backup key before a
 * readable one takes its place. CurrentSettings takes its values from that record and falls back
 * on the system locale when no language is stored. The level updates are static, work on keys made
 * from the character's name and let a best result only rise. A test therefore prepares PlayerPrefs
 * first and wakes the manager afterwards.
 */
#include "core/framework/save_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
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

// Sets the system locale for one scope and puts the previous one back.
class ScopedLocale final {
public:
    explicit ScopedLocale(const char* locale) {
        // The text behind getenv may change with the setenv below, so it is copied first. If the
        // variable is unset, m_previous stays empty, which is not the same as holding an empty
        // text.
        if (const char* previous = std::getenv("LC_ALL")) m_previous = previous;
        setenv("LC_ALL", locale, 1);
    }
    ~ScopedLocale() {
        if (m_previous) {
            setenv("LC_ALL", m_previous->c_str(), 1);
        } else {
            // The variable did not exist before, so it is removed instead of being set to an empty
            // text.
            unsetenv("LC_ALL");
        }
    }
    // A copy would put the locale back a second time, at the end of its own life.
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::optional<std::string> m_previous;
};

class SaveManagerTest : public test::EngineTest {
protected:
    SaveManagerTest() { engine::Resources::SetRoot(MARROWVALE_DATA_DIR); }

    // Adding the component is what loads the record, so stored values have to be in place before
    // this call.
    SaveManager& Wake() { return Create("SaveManager").AddComponent<SaveManager>(); }
};

TEST(SaveStateTest, RoundTripsWithAndWithoutALanguage) {
    SaveState fresh;
    std::string xml = fresh.ToXml();
    EXPECT_NE(xml.find("<?xml"), std::string::npos);
    EXPECT_EQ(xml.find("Language"), std::string::npos) << "no language, no element";
    auto read = SaveState::FromXml(xml);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->state.ShowPing);
    EXPECT_TRUE(read->state.ShowFrameRate);
    // An absent language means none has been chosen yet, which is what later lets the system
    // locale decide.
    EXPECT_FALSE(read->state.Language);
    EXPECT_TRUE(read->unreadable.empty());

    // Both flags are the opposite of their defaults, so a field lost on the way would show.
    SaveState chosen{true, false, "en"};
    auto back = SaveState::FromXml(chosen.ToXml());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->state.ShowPing);
    EXPECT_FALSE(back->state.ShowFrameRate);
    EXPECT_EQ(back->state.Language, "en");
    EXPECT_LT(chosen.ToXml().find("ShowPing"), chosen.ToXml().find("ShowFrameRate"));
}

TEST(SaveStateTest, RejectsWhatIsNoSettingsRecord) {
    engine::LogCapture log;
    // The three texts are empty, an element that is never closed, and well-formed XML under
    // another root name.
    for (const char* xml : {"", "<SaveState>", "<Other><ShowPing>true</ShowPing></Other>"}) {
        EXPECT_FALSE(SaveState::FromXml(xml)) << xml;
    }
}

TEST(SaveStateTest, AFieldThatDoesNotReadKeepsItsDefaultAndCostsNoOther) {
    // The digits 1 and 0 read as flags, even with blanks around them. An empty ShowFrameRate and a
    // Language holding an element instead of text are unreadable, while a missing Language is
    // merely unset and not listed.
    const struct {
        const char* xml;
        bool showPing, showFrameRate;
        std::optional<std::string> language;
        // Compared in order: ShowFrameRate is expected ahead of Language.
        std::vector<std::string> unreadable;
    } cases[] = {
        {"<SaveState><ShowPing>maybe</ShowPing><ShowFrameRate>false</ShowFrameRate><Language>en</Language></SaveState>",
         false,
         false,
         "en",
         {"ShowPing"}},
        {"<SaveState><ShowPing>1</ShowPing><ShowFrameRate> 0 </ShowFrameRate></SaveState>", true, false, {}, {}},
        {"<SaveState><ShowPing>true</ShowPing><ShowFrameRate/><Language><Code>de</Code></Language></SaveState>",
         true,
         true,
         {},
         {"ShowFrameRate", "Language"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        engine::LogCapture log;
        auto read = SaveState::FromXml(c.xml);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->state.ShowPing, c.showPing);
        EXPECT_EQ(read->state.ShowFrameRate, c.showFrameRate);
        EXPECT_EQ(read->state.Language, c.language);
        EXPECT_EQ(read->unreadable, c.unreadable);
        for (const std::string& field : c.unreadable)
            EXPECT_TRUE(log.Contains(field, engine::LogLevel::ERROR)) << field;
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
    // The old text is kept unchanged under a key of its own, and the warning names that key so
    // that it can be found.
    EXPECT_EQ(PlayerPrefs::GetString("save.backup"), "<<garbage");
    EXPECT_TRUE(log.Contains("\"save.backup\"", engine::LogLevel::WARNING));
}

TEST_F(SaveManagerTest, ADamagedFieldCostsNeitherTheLanguageNorTheStoredText) {
    // Only ShowPing is damaged. It falls back to false, while ShowFrameRate and Language must come
    // through as stored.
    const std::string damaged =
        "<SaveState><ShowPing>maybe</ShowPing><ShowFrameRate>false</ShowFrameRate><Language>en</Language></SaveState>";
    PlayerPrefs::SetString(SaveManager::SAVE_KEY, damaged);
    // Under this locale the system would ask for Chinese, so reading en below can come only from
    // the stored record.
    ScopedLocale chinese("zh_CN.UTF-8");
    engine::LogCapture log;
    engine::SceneObject& object = Create("settings");
    // SaveManager goes first, so its record is loaded by the time CurrentSettings needs it.
    object.AddComponent<SaveManager>();
    object.AddComponent<CurrentSettings>();
    Step();

    EXPECT_EQ(CurrentSettings::Instance()->GetCurLanguage(), "en") << "the stored language, not the system's";
    EXPECT_FALSE(CurrentSettings::Instance()->ShowFrameRate);
    EXPECT_FALSE(CurrentSettings::Instance()->ShowPing);
    EXPECT_TRUE(log.Contains("ShowPing", engine::LogLevel::ERROR));
    EXPECT_FALSE(log.Contains("Creating new save file"));
    EXPECT_EQ(PlayerPrefs::GetString("save.backup"), damaged);
    EXPECT_TRUE(log.Contains("\"save.backup\"", engine::LogLevel::WARNING));
    auto stored = SaveState::FromXml(PlayerPrefs::GetString(SaveManager::SAVE_KEY));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->unreadable.empty()) << "the record is stored repaired";
    EXPECT_EQ(stored->state.Language, "en");
}

TEST_F(SaveManagerTest, ARecordStoredAsAnotherKindIsBackedUpAsItWas) {
    // The key holds an integer where text is expected. The backup keeps the kind as well as the
    // value, so it reads back with GetInt, and -1 would show that no integer is there.
    PlayerPrefs::SetInt(SaveManager::SAVE_KEY, 5);
    Wake();
    EXPECT_EQ(PlayerPrefs::GetInt("save.backup", -1), 5);
    EXPECT_TRUE(SaveState::FromXml(PlayerPrefs::GetString(SaveManager::SAVE_KEY)));
}

TEST_F(SaveManagerTest, AStoreThatCannotSaveCreatesNoSaveFile) {
    engine::LogCapture log;
    // Put in place before the manager wakes, so that its first attempt to store already meets a
    // folder that does not exist.
    engine.AddSystem(std::make_unique<engine::PreferenceStore>("/nonexistent-folder/prefs.db"));
    SaveManager& saves = Wake();
    EXPECT_FALSE(log.Contains("Creating new save file"));
    EXPECT_TRUE(log.Contains("cannot be saved", engine::LogLevel::WARNING));
    EXPECT_TRUE(saves.state.ShowFrameRate) << "the defaults hold for the session";
}

TEST_F(SaveManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsRecord) {
    SaveManager& first = Wake();
    // Moved away from its default, so a record loaded afresh over the first one would show.
    first.state.ShowPing = true;
    // A Ref turns false once its object is destroyed, so it can still be tested below, where a
    // plain reference would dangle.
    engine::Ref<engine::SceneObject> second = Create("second");
    // The second manager is gone by the time this call returns; no Step is needed.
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

TEST_F(SaveManagerTest, ProgressStoredAsAnotherKindIsNeitherBeatenByLessNorLost) {
    // The text 3 still counts as level 3. Winning 1 leaves it, now stored as an integer, with
    // nothing backed up. Winning 4 replaces it and keeps the old text in the backup. The word
    // three gives no level, so even a 1 is stored, with the word backed up.
    const struct {
        const char* stored;
        int won;
        int level;
        const char* backup;  // empty for none
    } cases[] = {{"3", 1, 3, ""}, {"3", 4, 4, "3"}, {"three", 1, 1, "three"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Also removes the backup of the case before, which the last check would otherwise read.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("Hero_Level", c.stored);
        SaveManager::UpdateCharacterMaxLevel("Hero", c.won);
        EXPECT_EQ(PlayerPrefs::GetInt("Hero_Level"), c.level);
        EXPECT_EQ(PlayerPrefs::GetString("Hero_Level.backup"), c.backup);
    }
}

TEST_F(SaveManagerTest, ADifficultyCountsAsPassedWhenAnyRosterCharacterWonAtLeastIt) {
    PlayerPrefs::SetInt("Rogue_Level", 2);
    // Stranger is not in the roster, so this level must not count; difficulties 3 and 5 fail below
    // although a 5 is stored.
    PlayerPrefs::SetInt("Stranger_Level", 5);
    EXPECT_FALSE(SaveManager::CheckPassLevelState(0)) << "without a roster there are no characters";

    Port<CharacterRosterPort>::Install(std::make_unique<FixedRoster>());
    // Rogue's 2 is the best level in the roster, so everything up to 2 passes, a negative
    // difficulty included. Hero has nothing stored and does not get in the way.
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
    // The runs build on each other. Level 12 at difficulty 2 beats the stored 35 at difficulty 1,
    // and 50 at difficulty 1 then loses to it. An equal run changes nothing, and 13 beats 12 at
    // the same difficulty.
    const Run runs[] = {{2, 12, 2, 12}, {1, 50, 2, 12}, {2, 12, 2, 12}, {2, 13, 2, 13}};
    for (const Run& run : runs) {
        // The level comes before the difficulty here, the reverse of the fields in Run; both are
        // ints, so the compiler would not notice a swap.
        SaveManager::UpdateEndLessMaxLevel("Hero", run.level, run.difficulty);
        EXPECT_EQ(PlayerPrefs::GetInt("Hero_EndLessDiff"), run.storedDifficulty);
        EXPECT_EQ(PlayerPrefs::GetInt("Hero_EndLessLevel"), run.storedLevel);
    }
}

TEST_F(SaveManagerTest, TheLanguageFollowsTheSystemOnAFirstLaunchAndIsStored) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The zh_TW locale is expected to give zh-CN as well, and a German one ends at en.
    for (const Case& c : {Case{"zh_TW.UTF-8", "zh-CN"}, Case{"de_DE.UTF-8", "en"}}) {
        SCOPED_TRACE(c.locale);
        // Without this the language stored by the first case would be used in the second, and the
        // locale would not be asked.
        PlayerPrefs::DeleteAll();
        ScopedLocale locale(c.locale);
        engine::SceneObject& object = Create("settings");
        object.AddComponent<SaveManager>();
        object.AddComponent<CurrentSettings>();
        Step();
        EXPECT_EQ(CurrentSettings::Instance()->GetCurLanguage(), c.language);
        EXPECT_EQ(SaveManager::Instance()->state.Language, c.language);
        // The choice is written into the stored text too, so a later launch reads it instead of
        // following the system again.
        EXPECT_NE(PlayerPrefs::GetString(SaveManager::SAVE_KEY).find(c.language), std::string::npos);
        // The manager must be gone before the next round, as a second SaveManager destroys itself
        // while the first one lives.
        engine::DestroyImmediate(object);
    }
}

}  // namespace

/*
 * Checks where the persistent folder is placed, how an override replaces it, and what DeleteFile
 * reports. The location follows environment variables, so the tests point those below a private
 * temporary folder and restore them when a scope ends. The fixture then resets the override and
 * removes the folder.
 */
#include "engine/io/persistent_data.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/io/player_prefs.h"

namespace {

/// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment final {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : m_name(name) {
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after the setenv in Apply.
        if (const char* old = std::getenv(name)) m_old = old;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(m_old); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(m_name, value->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object; the string literals passed here do.
    const char* m_name;
    // Empty when the variable was not set before, so that the destructor unsets it again instead
    // of leaving it set to an empty text.
    std::optional<std::string> m_old;
};

class PersistentDataTest : public ::testing::Test {
protected:
    // Process id and test name together keep tests that run at the same time in separate folders.
    // The folder itself is not created here, which lets a test see who makes it.
    PersistentDataTest()
        : base(std::filesystem::temp_directory_path() /
               ("marrowvale_persistent_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
    ~PersistentDataTest() override {
        engine::PersistentData::Reset();
        std::error_code ignored;
        // The error_code overload reports a failure without throwing, since an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(base, ignored);
    }

    std::filesystem::path base;
};

TEST_F(PersistentDataTest, TheFolderIsTheGamesBelowTheUsersDataBaseAndThePreferencesLiveInIt) {
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", (base / "xdg").string());
        const std::string folder = engine::PersistentData::Path();
        EXPECT_EQ(folder, (base / "xdg" / "marrowvale").string());
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << "made when first asked for";
        EXPECT_EQ(engine::PreferenceStore::DefaultPath("marrowvale"), folder + "/prefs.db");
    }
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", std::string());
        ScopedEnvironment home("HOME", (base / "home").string());
        // No Reset stands between the two blocks: Path must follow the changed environment by
        // itself.
        EXPECT_EQ(engine::PersistentData::Path(), (base / "home" / ".local" / "share" / "marrowvale").string())
            << "an empty XDG_DATA_HOME counts as none";
    }
}

TEST_F(PersistentDataTest, AnOverrideIsAnsweredAsItIsUntilReset) {
    ScopedEnvironment xdg("XDG_DATA_HOME", (base / "xdg").string());
    engine::PersistentData::Override((base / "elsewhere").string());
    EXPECT_EQ(engine::PersistentData::Path(), (base / "elsewhere").string());
    EXPECT_FALSE(std::filesystem::exists(base / "elsewhere")) << "taken as it is, not made";
    engine::PersistentData::Reset();
    EXPECT_EQ(engine::PersistentData::Path(), (base / "xdg" / "marrowvale").string());
}

TEST_F(PersistentDataTest, DeleteFileSaysWhetherItDeletedAndLogsWhatItCannot) {
    std::filesystem::create_directories(base / "full");
    const std::string file = (base / "0.silk").string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is deleted.
    std::ofstream(file) << "voice";
    std::ofstream(base / "full" / "inside") << "x";
    engine::LogCapture log;
    EXPECT_TRUE(engine::PersistentData::DeleteFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    // A file that is already gone gives false but no error, which the count of 0 below confirms;
    // only a deletion that fails is logged.
    EXPECT_FALSE(engine::PersistentData::DeleteFile(file)) << "nothing there";
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 0);
    EXPECT_FALSE(engine::PersistentData::DeleteFile((base / "full").string()));
    EXPECT_TRUE(log.Contains("cannot delete", engine::LogLevel::ERROR)) << "a folder with files in it";
}

}  // namespace

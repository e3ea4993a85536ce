/*
 * Checks that the preference store keeps values across reopening, converts or backs up values of
 * another kind, and goes on in memory when its SQLite file cannot be used. Most tests open a store
 * on a file named after the process and the test, and some open it twice to see what reached the
 * disk. The read-only test works without the fixture and runs its check where file permissions
 * apply, if need be in a child process without root rights.
 */
#include "engine/io/player_prefs.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/core/log.h"

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest()
        : path(std::filesystem::temp_directory_path() /
               ("marrowvale-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db")) {
        std::filesystem::remove(path);
    }
    ~PreferenceStoreTest() override {
        // SQLite can leave a write-ahead log and a shared-memory file beside the database under
        // these suffixes. Removing a file that does not exist is no error. The stores are local to
        // the test bodies, so they are closed by now.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }
    std::filesystem::path path;
};

TEST_F(PreferenceStoreTest, ValuesSurviveClosingAndReopening) {
    {
        engine::PreferenceStore store(path.string());
        store.SetInt("Privary", 1);
        store.SetFloat("volume", 0.25f);
        // The key holds quotes and SQL text and the value non-ASCII characters; both must come
        // back unchanged, so neither may be read as part of a statement.
        store.SetString("it's \"quoted\"; DROP TABLE prefs;--", "名字 with ünïcödé");
    }
    engine::PreferenceStore store(path.string());
    EXPECT_EQ(store.GetInt("Privary"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("it's \"quoted\"; DROP TABLE prefs;--"), "名字 with ünïcödé");
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherKindsGiveTheFallback) {
    engine::PreferenceStore store(path.string());
    store.SetString("name", "x");
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetInt("absent", 7), 7);
    EXPECT_TRUE(store.HasKey("name"));
    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(PreferenceStoreTest, AnUnopenableFileIsLoggedAndTheStoreStaysInMemory) {
    engine::LogCapture log;
    engine::PreferenceStore store("/nonexistent-folder/prefs.db");
    EXPECT_TRUE(log.Contains("cannot open", engine::LogLevel::ERROR));
    EXPECT_FALSE(store.KeepsChanges());
    // The result tells whether the change was saved, not whether it was taken: the next read still
    // gives 3.
    EXPECT_FALSE(store.SetInt("k", 3)) << "the change is not saved";
    EXPECT_EQ(store.GetInt("k"), 3);
}

TEST_F(PreferenceStoreTest, AStatementThatCannotBePreparedIsNamedNotDumped) {
    // A store of another program: its table lacks the columns ours asks for.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY)", nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the store opens the same file, so that the table is there and no second
    // connection is in the way.
    sqlite3_close(db);

    engine::LogCapture log;
    engine::PreferenceStore store(path.string());
    EXPECT_TRUE(log.Contains("cannot prepare the select statement: no such column", engine::LogLevel::ERROR));
    // No entry may contain the text of a statement; the message names it by its role, as in `the
    // select statement`.
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("SELECT"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("INSERT"), std::string::npos) << entry.message;
    }
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3) << "the store runs on in memory";
}

TEST_F(PreferenceStoreTest, AValueOfAnotherKindIsReadWhenItsTextReadsAsTheKindAskedFor) {
    engine::PreferenceStore store(path.string());
    store.SetString("Hero_Level", "3");
    store.SetString("Hero_LOCK", "yes");
    store.SetFloat("Rogue_Level", 2.0f);
    store.SetFloat("Rogue_LOCK", 2.5f);
    store.SetInt("PlayerName", 7);
    // Expected reads of each key as int, float and text, where -1 is the fallback. For example,
    // 2.5 is no whole number and so gives -1 as an int, while 2.0 reads as 2 and as the text `2`;
    // `yes` is no number at all.
    const struct {
        const char* key;
        int asInt;
        float asFloat;
        std::string asText;
    } cases[] = {{"Hero_Level", 3, 3.0f, "3"},
                 {"Hero_LOCK", -1, -1.0f, "yes"},
                 {"Rogue_Level", 2, 2.0f, "2"},
                 {"Rogue_LOCK", -1, 2.5f, "2.5"},
                 {"PlayerName", 7, 7.0f, "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Created after the writes and anew for each key, so the count of 1 covers only this key's
        // three reads. PlayerName, stored as an int, is read as a float and as text, yet warns
        // once.
        engine::LogCapture log;
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_FLOAT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "none"), c.asText);
        EXPECT_TRUE(log.Contains(c.key, engine::LogLevel::WARNING));
        EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 1) << "one report per key, not one per read";
    }
}

TEST_F(PreferenceStoreTest, AWriteOfAnotherKindKeepsTheOldValueUnderABackupKey) {
    engine::PreferenceStore store(path.string());
    store.SetString("Hero_Level", "three");
    engine::LogCapture log;
    EXPECT_TRUE(store.SetInt("Hero_Level", 2));
    EXPECT_EQ(store.GetInt("Hero_Level"), 2);
    EXPECT_EQ(store.GetString("Hero_Level.backup"), "three");
    EXPECT_TRUE(log.Contains("'Hero_Level.backup'", engine::LogLevel::WARNING));

    // The int 2 is now replaced by a text. `Hero_Level.backup` is taken by `three`, so the 2 goes
    // to `Hero_Level.backup.2`.
    store.SetString("Hero_Level", "four");
    EXPECT_EQ(store.GetString("Hero_Level.backup"), "three") << "an older backup is never overwritten";
    EXPECT_EQ(store.GetInt("Hero_Level.backup.2"), 2) << "a change of kind either way keeps the old value";

    store.SetString("Hero_Level", "five");
    EXPECT_FALSE(store.HasKey("Hero_Level.backup.3")) << "a write of the same kind is no loss";
}

TEST_F(PreferenceStoreTest, ABackupKeepsTheKindAndIsMadeOncePerValue) {
    engine::PreferenceStore store(path.string());
    EXPECT_FALSE(store.Backup("absent"));
    store.SetInt("save", 5);
    EXPECT_EQ(store.Backup("save"), "save.backup");
    // Backup answers with the key that holds the copy. The value is still 5, so the same key comes
    // back; after the change to 6 a new one, `save.backup.2`, is needed.
    EXPECT_EQ(store.Backup("save"), "save.backup") << "the same value is not backed up twice";
    EXPECT_EQ(store.GetInt("save.backup", -1), 5);
    store.SetInt("save", 6);
    EXPECT_EQ(store.Backup("save"), "save.backup.2");
}

// Root writes to read-only files, so as root the check runs in a child that gave up root; the check's expectations
// decide the child's exit code.
enum class Checked { PASSED, FAILED, CANNOT_DROP_ROOT };

// Runs the check directly when the process is not root, otherwise in a forked child. Nothing the
// child changes in memory reaches the parent, so its result travels as an exit code: 0 passed, 1
// failed, 77 could not give up root. HasFailure covers the whole current test, including failures
// recorded before the check.
Checked WherePermissionsBite(const std::function<void()>& check) {
    constexpr uid_t NOBODY = 65534;
    constexpr int CANNOT_DROP = 77;
    if (::geteuid() != 0) {
        check();
        return ::testing::Test::HasFailure() ? Checked::FAILED : Checked::PASSED;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The groups go first and the user last, because after setuid the process no longer has
        // the right to change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(CANNOT_DROP);
        check();
        // _exit does not flush stdio buffers, so without this the child's failure messages could
        // be lost. It also skips the exit handlers inherited from the parent.
        std::fflush(stdout);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit code has a meaning only after a normal exit; a child ended by a signal falls
    // through to FAILED.
    if (WIFEXITED(status) && WEXITSTATUS(status) == CANNOT_DROP) return Checked::CANNOT_DROP_ROOT;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Checked::PASSED : Checked::FAILED;
}

TEST(ReadOnlyPreferenceStoreTest, AFileThatCannotBeWrittenIsReadAndLeftAsItWas) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        fs::perms folder;
        fs::perms file;
    } cases[] = {
        {"read-only file", fs::perms::all, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
        {"read-only folder",
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
             fs::perms::others_read | fs::perms::others_exec,
         fs::perms::all}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = fs::temp_directory_path() / ("marrowvale-prefs-ro-" + std::to_string(::getpid()));
        const fs::path file = folder / "prefs.db";
        fs::create_directories(folder);
        {
            // This store fills the file while it is still writable and is closed at the end of the
            // block, before the permissions are taken away.
            engine::PreferenceStore store(file.string());
            store.SetInt("Privary", 1);
            store.SetString("PlayerName", "Ann");
        }
        fs::permissions(file, c.file);
        fs::permissions(folder, c.folder);

        const Checked checked = WherePermissionsBite([&] {
            engine::LogCapture log;
            engine::PreferenceStore store(file.string());
            EXPECT_EQ(store.GetInt("Privary"), 1);
            EXPECT_EQ(store.GetString("PlayerName"), "Ann");
            EXPECT_TRUE(log.Contains("changes will not be saved", engine::LogLevel::WARNING));
            EXPECT_FALSE(log.Contains("cannot open", engine::LogLevel::ERROR));
            EXPECT_FALSE(store.KeepsChanges());
            EXPECT_FALSE(store.SetInt("Privary", 2));
            EXPECT_EQ(store.GetInt("Privary"), 2) << "a change holds for the session";
        });

        EXPECT_FALSE(fs::exists(file.string() + "-shm")) << "nothing is made beside the file";
        // The folder must be writable again before remove_all can delete what is in it. The look
        // for a `-shm` file comes earlier, because the store opened below could make one itself.
        fs::permissions(folder, fs::perms::all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        // Reading 1 and not 2 shows that the change made in the check stayed in memory.
        EXPECT_EQ(engine::PreferenceStore(file.string()).GetInt("Privary"), 1) << "the file is left as it was";
        // Removed before the skip, because GTEST_SKIP returns from the test at once. The next case
        // uses the same folder name and needs to start without it.
        fs::remove_all(folder);
        if (checked == Checked::CANNOT_DROP_ROOT) GTEST_SKIP() << "running as root without the right to drop it";
        EXPECT_EQ(checked, Checked::PASSED) << "see the failures of the check above";
    }
}

}  // namespace

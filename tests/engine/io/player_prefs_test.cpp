#include "engine/io/player_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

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
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3);
}

TEST_F(PreferenceStoreTest, AStatementThatCannotBePreparedIsNamedNotDumped) {
    // A store of another program: its table lacks the columns ours asks for.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    engine::LogCapture log;
    engine::PreferenceStore store(path.string());
    EXPECT_TRUE(log.Contains("cannot prepare the select statement: no such column", engine::LogLevel::ERROR));
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("SELECT"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("INSERT"), std::string::npos) << entry.message;
    }
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3) << "the store runs on in memory";
}

}  // namespace

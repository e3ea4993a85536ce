/*
 * Checks the analytics SDK from two sides: the records it announces in memory through Recorded,
 * and the file it writes beside a preference store. Tests on the first fixture compare the order
 * of record kinds or look at the log lines the calls leave. The test on the second fixture reads
 * the file back as JSON and also searches its raw text. The SDK is taken from the engine the base
 * fixture sets up, so the first Init in a test counts as the first one of that engine.
 */
#include "engine/analytics/analytics_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/analytics/analytics_lifecycle_forwarder.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/io/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;
using Kind = engine::AnalyticsRecord::Kind;

// Distinctive enough to search for: the file test demands that this text turns up neither in the
// record file nor in the log.
constexpr const char* KEY = "0123456789abcdef01234567";

/// The SDK of a fresh engine, its records heard as they are made.
class AnalyticsSdkTest : public test::EngineTest {
protected:
    // Subscribes before the test body runs, so even the records of the first Init are heard.
    AnalyticsSdkTest() {
        sdk.Recorded.Add([this](const engine::AnalyticsRecord& record) { records.push_back(record); });
    }

    // Reduces the records to their kinds, so a test can compare a whole sequence without spelling
    // out channels, names or times.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const engine::AnalyticsRecord& record : records)
            kinds.push_back(record.kind);
        return kinds;
    }

    // The base fixture is constructed before this member, so Current() is asked only once its
    // engine exists.
    engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Current();
    std::vector<engine::AnalyticsRecord> records;
};

TEST_F(AnalyticsSdkTest, TheFirstInitialisationResumesAtOnceAndInstallsOneForwarderThatTellsEveryPauseAndTheEnd) {
    sdk.Init(KEY, "App_Android");
    // The second Init adds an INIT record but no RESUME, which makes three records from two calls.
    // It must not add a second forwarder either, or each pause would be told twice.
    sdk.Init(KEY, "App_Android");
    EXPECT_THAT(Kinds(), ElementsAre(Kind::INIT, Kind::RESUME, Kind::INIT));
    EXPECT_EQ(records[0].channel, "App_Android");
    const engine::Scene& kept = engine.Scenes().KeptScene();
    ASSERT_EQ(kept.RootCount(), 1u) << "one forwarder for both initialisations";
    EXPECT_EQ(kept.Root(0).Name(), engine::AnalyticsSdk::FORWARDER_NAME);
    EXPECT_EQ(engine.Scenes().FindObjectsOfType<engine::AnalyticsLifecycleForwarder>().size(), 1u);

    // Drops the three records of the initialisations, so the next comparison sees only what the
    // application's own changes cause.
    records.clear();
    // The SDK is not called directly here. The records can only come from the application's
    // signals, passed on by the forwarder.
    engine::Application::Current().SetPaused(true);
    engine::Application::Current().SetPaused(false);
    engine::Application::Current().Quit();
    EXPECT_THAT(Kinds(), ElementsAre(Kind::PAUSE, Kind::RESUME, Kind::END));
}

TEST_F(AnalyticsSdkTest, BeforeAnyInitialisationNoForwarderTellsThePauses) {
    engine::Application::Current().SetPaused(true);
    EXPECT_TRUE(records.empty());
}

TEST_F(AnalyticsSdkTest, AnEventOrLevelWithoutANameIsRefusedWithAWarning) {
    sdk.Init(KEY, "App_Android");
    // Removes INIT and RESUME; from here on a single record would mean that an empty name got
    // through.
    records.clear();
    engine::LogCapture log;
    sdk.Event("");
    sdk.Event("", "label");
    sdk.StartLevel("");
    sdk.FinishLevel("");
    sdk.FailLevel("");
    EXPECT_TRUE(records.empty());
    // One warning for each of the five refused calls, both forms of Event included. The capture
    // starts after Init, so a warning from there could not blur the count.
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 5);
}

TEST_F(AnalyticsSdkTest, TheRecordLineIsInfoWhileTheLogOutputIsOnAndDebugOtherwise) {
    engine::LogCapture log;
    // Nothing has switched the output on, so this line also shows that it is on by default.
    sdk.Event("Loud");
    sdk.SetLogEnabled(false);
    sdk.Event("Quiet");
    // Finds a record's log line by its JSON id and returns the level of the first match.
    // ADD_FAILURE does not leave the lambda, so a level must still be returned; ERROR equals
    // neither expected level.
    const auto levelOf = [&](const std::string& id) {
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.message.find("\"id\":\"" + id + "\"") != std::string::npos) return entry.level;
        }
        ADD_FAILURE() << "no line for " << id;
        return engine::LogLevel::ERROR;
    };
    EXPECT_EQ(levelOf("Loud"), engine::LogLevel::INFO);
    EXPECT_EQ(levelOf("Quiet"), engine::LogLevel::DEBUG);
}

TEST_F(AnalyticsSdkTest, AKeyOfAnotherFormIsWarnedAboutWithoutBeingQuoted) {
    engine::LogCapture log;
    sdk.Init("NOT-A-KEY-0123", "App_Android");
    EXPECT_TRUE(log.Contains("application key", engine::LogLevel::WARNING));
    // Only the start of the key is searched for, so a shortened quotation of it would be caught as
    // well.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.message.find("NOT-A-KEY"), std::string::npos) << entry.message;
}

/// The SDK beside a preference file in a folder of its own.
class AnalyticsSdkFileTest : public test::EngineTest {
protected:
    // The process id and the test's name keep runs and tests out of each other's folders.
    // Leftovers are removed first, because old lines in the file would upset the line count, and
    // the folder exists before the store is given a path in it.
    AnalyticsSdkFileTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("marrowvale-analytics-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine.AddSystem(std::make_unique<engine::PreferenceStore>((folder / "prefs.db").string()));
    }
    ~AnalyticsSdkFileTest() override { std::filesystem::remove_all(folder); }

    // Parses each line by itself. A line that is not complete JSON throws and so fails the test; a
    // file that does not exist gives an empty list.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / engine::AnalyticsSdk::FILE_NAME);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path folder;
};

TEST_F(AnalyticsSdkFileTest, EveryCallIsOneJsonObjectPerLineBesideThePreferencesAndTheKeyIsNowhere) {
    engine::LogCapture log;
    engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Current();
    sdk.Init(KEY, "App_Android");
    sdk.Event("scene_Splash");
    sdk.Event("GameClick", "Live");
    sdk.Event("Shop", {{"item", "sword"}});
    sdk.StartLevel("Wave1");
    sdk.Use("测试道具", 1, 1.0);
    sdk.SetPlayerLevel(7);
    sdk.ProfileSignIn("someone", "provider");
    sdk.ProfileSignOff();

    const std::vector<nlohmann::json> lines = Lines();
    // Nine calls make ten lines, since the first Init writes both init and resume. The assertion
    // stops the test here, because the checks below index into the list.
    ASSERT_EQ(lines.size(), 10u);
    std::vector<std::string> kinds;
    for (const nlohmann::json& line : lines)
        kinds.push_back(line.at("kind"));
    EXPECT_THAT(kinds, ElementsAre("init", "resume", "event", "event", "event", "level_start", "item_use",
                                   "player_level", "profile_sign_in", "profile_sign_off"));
    // Compares the whole object, so a surplus field such as an empty label would fail. The time is
    // 0.0 because no frame has been stepped.
    EXPECT_EQ(lines[2], (nlohmann::json{{"kind", "event"}, {"id", "scene_Splash"}, {"time", 0.0}}))
        << "an event without a label has none";
    EXPECT_EQ(lines[3].at("label"), "Live");
    EXPECT_EQ(lines[4].at("attributes"), (nlohmann::json{{"item", "sword"}}));
    EXPECT_EQ(lines[5].at("level"), "Wave1");
    EXPECT_EQ(lines[6].at("item"), "测试道具");
    EXPECT_EQ(lines[6].at("count"), 1);
    EXPECT_EQ(lines[6].at("price"), 1.0);
    EXPECT_EQ(lines[7].at("level"), 7);
    EXPECT_EQ(lines[8].at("provider"), "provider");

    // Reads the raw text instead of the parsed fields, so the key would be found wherever in a
    // line it stood.
    std::ifstream in(folder / engine::AnalyticsSdk::FILE_NAME);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(file.find(KEY), std::string::npos);
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.message.find(KEY), std::string::npos) << entry.message;
}

}  // namespace

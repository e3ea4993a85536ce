/*
 * Checks the gate that a host puts between the game and the analytics SDK: the static calls and
 * AnalyticsEvents::SendEvent record nothing until a host has woken, and events are dropped again
 * once it is destroyed. A typical test adds a host, clears the records its waking made, makes its
 * calls and compares what follows. A host wakes at once but starts in the next step, and the
 * splash event belongs to that start, so the test that counts it steps the engine first.
 */
#include "services/analytics/umeng_sdk_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "services/analytics/analytics_events.h"
#include "tests/services/analytics/analytics_fixture.h"

namespace {

using ::testing::ElementsAre;
using Kind = engine::AnalyticsRecord::Kind;

class UmengSDKHostTest : public test::AnalyticsTest {
protected:
    long Initialisations() const {
        const std::vector<Kind> kinds = Kinds();
        return std::count(kinds.begin(), kinds.end(), Kind::INIT);
    }
};

TEST_F(UmengSDKHostTest, AnEventBeforeAnyHostIsDroppedWithoutATrace) {
    engine::LogCapture log;
    AnalyticsEvents::SendEvent("StartGame", "Hero_0");
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(UmengSDKHostTest, WakingInitialisesTheSdkForTheChannelWithItsLogOffAndKeepsTheHostAcrossLoads) {
    UmengSDKHost& host = AddHost();
    EXPECT_TRUE(host.hasRun);
    EXPECT_EQ(UmengSDKHost::ins.Get(), &host);
    EXPECT_TRUE(UmengSDKHost::IsReady());
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].kind, Kind::INIT);
    EXPECT_EQ(records[0].channel, "App_Android");
    EXPECT_FALSE(engine::AnalyticsSdk::Current().IsLogEnabled());
    EXPECT_EQ(&host.GetSceneObject().GetScene(), &engine.Scenes().KeptScene());
    // The host has already run on waking, so running the same one again must add no INIT record.
    host.Run();
    EXPECT_EQ(Initialisations(), 1) << "once per host";
}

TEST_F(UmengSDKHostTest, EachStartOfAHostCountsTheSplashOnce) {
    AddHost();
    // One step is enough for the start; the further two would show a splash event that was sent on
    // each frame.
    Step(3);
    EXPECT_THAT(Events(), ElementsAre("scene_Splash"));
    UmengSDKHost& second = AddHost();
    Step(3);
    // The host woken last becomes the current one, although the test does not destroy the first.
    EXPECT_EQ(UmengSDKHost::ins.Get(), &second);
    EXPECT_THAT(Events(), ElementsAre("scene_Splash", "scene_Splash"));
    EXPECT_EQ(Initialisations(), 2) << "a second host initialises again";
}

TEST_F(UmengSDKHostTest, AnEmptyLabelSendsTheIdAloneAndAnyOtherTheIdWithIt) {
    AddHost();
    records.clear();
    AnalyticsEvents::SendEvent("RewardAD_Buy_Rebirth", "");
    AnalyticsEvents::SendEvent("GameClick", "Single");
    EXPECT_THAT(Events(), ElementsAre("RewardAD_Buy_Rebirth", "GameClick Single"));
}

TEST_F(UmengSDKHostTest, OnceTheHostIsGoneEventsAreDroppedAgain) {
    UmengSDKHost& host = AddHost();
    engine::DestroyImmediate(host.GetSceneObject());
    EXPECT_FALSE(UmengSDKHost::IsReady());
    records.clear();
    AnalyticsEvents::SendEvent("StartGame", "Hero_0");
    EXPECT_TRUE(records.empty());
}

TEST_F(UmengSDKHostTest, TheFurtherOperationsReachTheSdkOnlyOnceTheHostIsReady) {
    // Each operation, and what the SDK records for it.
    const std::vector<std::pair<std::function<void()>, std::vector<Kind>>> operations = {
        {[] {
             UmengSDKHost::Event("Id", std::map<std::string, std::string>{{"a", "b"}});
         },
         {Kind::EVENT}},
        {[] { UmengSDKHost::Event("Id"); }, {Kind::EVENT}},
        {[] { UmengSDKHost::StartLevel("Wave1"); }, {Kind::LEVEL_START}},
        {[] { UmengSDKHost::FinishLevel("Wave1"); }, {Kind::LEVEL_FINISH}},
        {[] { UmengSDKHost::FailLevel("Wave1"); }, {Kind::LEVEL_FAIL}},
        {[] { UmengSDKHost::UseItem("Potion", 2, 3.5); }, {Kind::ITEM_USE}},
        {[] { UmengSDKHost::SetUserLevel(7); }, {Kind::PLAYER_LEVEL, Kind::ITEM_USE}},
        {[] { UmengSDKHost::RecordCdKeyFirst(); }, {Kind::PLAYER_LEVEL}},
        {[] { UmengSDKHost::RecordCdKeyMulti(); }, {Kind::PLAYER_LEVEL}},
        {[] { UmengSDKHost::StartLevel(3); }, {}},
        {[] { UmengSDKHost::EndLevel(3); }, {}},
    };
    // The table is walked twice: here without a host, where no operation may leave a record, and
    // below with one, where each must leave exactly its list. StartLevel(3) and EndLevel(3) stay
    // silent even then, as their empty lists say.
    for (const auto& [operation, recorded] : operations) {
        operation();
        EXPECT_TRUE(records.empty()) << "before the host is ready";
    }
    AddHost();
    for (size_t i = 0; i < operations.size(); ++i) {
        // Clearing in each round removes the host's own waking records first and later those of
        // the operation before.
        records.clear();
        operations[i].first();
        EXPECT_EQ(Kinds(), operations[i].second) << "operation " << i;
    }
}

TEST_F(UmengSDKHostTest, TheUserLevelIsFollowedByOneTestItemAndTheCdKeysAreLevelsAHundredAndAHundredAndOne) {
    AddHost();
    records.clear();
    UmengSDKHost::SetUserLevel(7);
    UmengSDKHost::RecordCdKeyFirst();
    UmengSDKHost::RecordCdKeyMulti();
    // Three calls give four records, because SetUserLevel makes two: indexes 0 and 1 are its level
    // and its item, 2 and 3 the two CD keys.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].playerLevel, 7);
    EXPECT_EQ(records[1].item, "测试道具");
    EXPECT_EQ(records[1].count, 1);
    EXPECT_EQ(records[1].price, 1.0);
    EXPECT_EQ(records[2].playerLevel, 100);
    EXPECT_EQ(records[3].playerLevel, 101);
}

TEST_F(UmengSDKHostTest, ALevelWithoutANameRecordsNothing) {
    AddHost();
    records.clear();
    engine::LogCapture log;
    UmengSDKHost::StartLevel("");
    UmengSDKHost::FinishLevel("");
    UmengSDKHost::FailLevel("");
    EXPECT_TRUE(records.empty());
    // An empty name is refused with one warning per call, unlike an event sent without a host,
    // which is dropped silently.
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 3);
}

}  // namespace

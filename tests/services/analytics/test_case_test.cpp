/*
 * Runs the TestCase component and the Test_1 and Test_2 classes and checks what they leave behind,
 * the first mainly through the analytics records that the fixture collects, the other two through
 * captured log lines.
 */
#include "services/analytics/test_case.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/test_1.h"
#include "tests/services/analytics/analytics_fixture.h"

namespace {

using ::testing::ElementsAre;
using Kind = engine::AnalyticsRecord::Kind;

using TestCaseTest = test::AnalyticsTest;

TEST_F(TestCaseTest, ItsStartSignsAProfileInTwiceAndOffForTheStoreChannelWithoutShowingItsKey) {
    engine::LogCapture log;
    Create("TestCase").AddComponent<TestCase>();
    Step();
    EXPECT_THAT(Kinds(), ElementsAre(Kind::INIT, Kind::RESUME, Kind::PROFILE_SIGN_IN, Kind::PROFILE_SIGN_IN,
                                     Kind::PROFILE_SIGN_OFF));
    EXPECT_EQ(records[0].channel, "App Store");
    EXPECT_NE(records[2].id, records[3].id);
    EXPECT_EQ(records[2].provider, "");
    EXPECT_EQ(records[3].provider, "app strore");
    EXPECT_TRUE(engine::AnalyticsSdk::Current().IsLogEnabled());
    EXPECT_TRUE(log.Contains("profiles signed in"));
    EXPECT_FALSE(log.Contains("application key", engine::LogLevel::WARNING)) << "its key has the key's form";
    // Entries of every level are searched, so the key must not turn up in a plain message either.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.message.find(AnalyticsSettings::Instance().TestCaseAppKey), std::string::npos);
}

TEST(TestOneTest, TheSecondClassWritesItsOwnNumberInPlaceOfTheFirstOnes) {
    engine::LogCapture log;
    Test_2 second;
    second.Number = 4;
    second.Number_2 = 9;
    // Printing through a base reference shows that the object's own class decides: the 9 of
    // Number_2 is written with "==", not the 4 of Number.
    const Test_1& asFirst = second;
    asFirst.Print();
    Test_1 first;
    first.Number = 4;
    first.Print();
    // Stops the test here when a line is missing, since the indexing below needs both.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "9==");
    EXPECT_EQ(log.Entries()[1].message, "4");
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 2);
}

}  // namespace

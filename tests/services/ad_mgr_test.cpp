/*
 * Feeds JSON texts to ADMgr::InitSDK and judges the outcome by the static IsSDKInitialized flag
 * and by the lines an engine::LogCapture collects. A capture has to exist before the call whose
 * lines it should hold, so it is opened just ahead of the InitSDK under test. A table with one bad
 * member still counts as read, while an oversized or an empty text leaves the flag false.
 */
#include "services/ads/ad_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/client_config_document.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "tests/support/engine_fixture.h"

namespace {

class ADMgrTest : public test::EngineTest {
protected:
    // Creates another scene object and facade on each call, so a test that reads several texts
    // through one facade has to keep the reference.
    ADMgr& Ads() { return Create("ADMgr").AddComponent<ADMgr>(); }
};

// Keeps the order of the log, which lets a test match warnings by index.
std::vector<std::string> Messages(const engine::LogCapture& log, engine::LogLevel level) {
    std::vector<std::string> messages;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    return messages;
}

TEST_F(ADMgrTest, ManagersAreTakenInDocumentOrderOnceEachAndOtherNamesSilently) {
    engine::LogCapture log;
    // GDTRewardADMgr stands both before and after KSRewardADMgr. Two warnings with GDT at index 0
    // show that the repeated name is reported once, at its first place.
    Ads().InitSDK(R"({"RebirthCount": 3, "Zeta": {"SetAPPKEY": "x"}, "GDTRewardADMgr": {"SetAPPKEY": "k"},
                      "KSRewardADMgr": {}, "GDTRewardADMgr": {"SetPOSID": "p"}})");
    EXPECT_TRUE(ADMgr::IsSDKInitialized());
    std::vector<std::string> warnings = Messages(log, engine::LogLevel::WARNING);
    ASSERT_EQ(warnings.size(), 2u) << "one line per manager named, none for other names";
    EXPECT_NE(warnings[0].find("GDTRewardADMgr"), std::string::npos);
    EXPECT_NE(warnings[1].find("KSRewardADMgr"), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 0);
}

// The order-keeping parser took minutes over 200,000 names; a flood is now turned away in one look.
TEST_F(ADMgrTest, AFloodOfNamesIsRefusedWithOneErrorAndNoManagerRead) {
    struct Case {
        int names;
        std::string reason;
    };
    // The two sizes hit different limits. 200,000 names make about 3 MB of text and fail on bytes;
    // 5,000 make about 69 KB, pass that check and fail on the count, 5,000 junk names plus the
    // manager being 5,001.
    const Case cases[] = {
        {200'000, fmt::format("more than the {} a configuration may have", ClientConfigDocument::MAX_BYTES)},
        {5'000, fmt::format("5001 top-level members, more than the {}", ClientConfigDocument::MAX_TABLE_MEMBERS)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        std::string text = "{";
        for (int i = 0; i < c.names; ++i)
            text += "\"Junk" + std::to_string(i) + "\":{},";
        // The manager comes last, so a parser that read the flood to its end would name it in the
        // log.
        text += "\"GDTRewardADMgr\": {\"SetAPPKEY\": \"k\"}}";
        engine::LogCapture log;
        Ads().InitSDK(text);
        EXPECT_FALSE(ADMgr::IsSDKInitialized());
        EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::ERROR));
        EXPECT_FALSE(log.Contains("GDTRewardADMgr"));
    }
}

TEST_F(ADMgrTest, SettingsThatAreNotAnObjectAreSkippedAndTheRestIsRead) {
    engine::LogCapture log;
    Ads().InitSDK(R"({"GDTRewardADMgr": "k", "KSRewardADMgr": {}})");
    EXPECT_TRUE(ADMgr::IsSDKInitialized()) << "start-up is not held back by the ad table";
    EXPECT_TRUE(log.Contains("GDTRewardADMgr holds string, not an object", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("KSRewardADMgr")) << "later members are still read";
}

TEST_F(ADMgrTest, AnEmptyTextLeavesTheNetworksForALaterTextAndASecondReadChangesNothing) {
    ADMgr& ads = Ads();
    ads.InitSDK("");
    EXPECT_FALSE(ADMgr::IsSDKInitialized());
    ads.InitSDK("{}");
    EXPECT_TRUE(ADMgr::IsSDKInitialized());
    // Opened after the successful read, so a line from the third call alone could land here.
    engine::LogCapture log;
    ads.InitSDK(R"({"GDTRewardADMgr": {}})");
    EXPECT_TRUE(log.Entries().empty()) << "the table is read once per process";
}

}  // namespace

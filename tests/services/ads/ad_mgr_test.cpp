/*
 * Checks how the ad facade reads its table of managers and then passes loads, shows and events on
 * to them. The ADMgrTest cases look at parsing, mostly through log lines, and two of them install
 * an empty registry so that each manager named gives a warning. The ADMgrTableTest cases run on
 * fake managers that write their calls to the shared fake::journal, so the order of calls across
 * managers can be compared as one list. The journal and the fakes' static throw switches are
 * shared state, which is why tests clear the journal before the calls they judge.
 */
#include "services/ads/ad_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/client_config_document.h"
#include "core/framework/client_static_config.h"
#include "core/framework/prefs_store.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/io/player_prefs.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/ads/ad_show_dispatcher.h"
#include "tests/services/ads/fake_ad_managers.h"
#include "tests/support/engine_fixture.h"

namespace {

class ADMgrTest : public test::EngineTest {
protected:
    // Makes a new object and facade with each call; a test that needs the same facade again holds
    // on to the reference.
    ADMgr& Ads() { return Create("ADMgr").AddComponent<ADMgr>(); }
};

// Returns the messages in log order, so the index of a warning tells which manager was read first.
std::vector<std::string> Messages(const engine::LogCapture& log, engine::LogLevel level) {
    std::vector<std::string> messages;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    return messages;
}

TEST_F(ADMgrTest, ManagersAreTakenInDocumentOrderOnceEachAndOtherNamesSilently) {
    // No class built: each manager named is one warning, whichever networks the game builds.
    ADManagerRegistry::Use(ADManagerRegistry{});
    engine::LogCapture log;
    // The second GDTRewardADMgr member carries another setting, yet adds no third warning, and
    // GDTInterADMgr keeps index 1.
    Ads().InitSDK(R"({"RebirthCount": 3, "Zeta": {"SetAPPKEY": "x"}, "GDTRewardADMgr": {"SetAPPKEY": "k"},
                      "GDTInterADMgr": {}, "GDTRewardADMgr": {"SetPOSID": "p"}})");
    EXPECT_TRUE(ADMgr::IsSDKInitialized());
    std::vector<std::string> warnings = Messages(log, engine::LogLevel::WARNING);
    ASSERT_EQ(warnings.size(), 2u) << "one line per manager named, none for other names";
    EXPECT_NE(warnings[0].find("GDTRewardADMgr"), std::string::npos);
    EXPECT_NE(warnings[1].find("GDTInterADMgr"), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 0);
}

// The order-keeping parser took minutes over 200,000 names; a flood is now turned away in one look.
TEST_F(ADMgrTest, AFloodOfNamesIsRefusedWithOneErrorAndNoManagerRead) {
    struct Case {
        int names;
        std::string reason;
    };
    // 200,000 names give roughly 3 MB and are refused for their size. 5,000 names give roughly 69
    // KB, which is within the byte limit, so the member count decides: 5,000 plus the manager at
    // the end is 5,001.
    const Case cases[] = {
        {200'000, fmt::format("more than the {} a configuration may have", ClientConfigDocument::MAX_BYTES)},
        {5'000, fmt::format("5001 top-level members, more than the {}", ClientConfigDocument::MAX_TABLE_MEMBERS)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        std::string text = "{";
        for (int i = 0; i < c.names; ++i)
            text += "\"Junk" + std::to_string(i) + "\":{},";
        text += "\"GDTRewardADMgr\": {\"SetAPPKEY\": \"k\"}}";
        engine::LogCapture log;
        Ads().InitSDK(text);
        // A refused text does not count as read. The second case therefore gets its own refusal,
        // although nothing is reset between the two.
        EXPECT_FALSE(ADMgr::IsSDKInitialized());
        EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::ERROR));
        EXPECT_FALSE(log.Contains("GDTRewardADMgr"));
    }
}

TEST_F(ADMgrTest, SettingsThatAreNotAnObjectAreSkippedAndTheRestIsRead) {
    // No class is built: each manager the table names is logged as it is read.
    ADManagerRegistry::Use(ADManagerRegistry{});
    engine::LogCapture log;
    // The valid manager stands after the bad one, so its name in the log proves that reading went
    // on.
    Ads().InitSDK(R"({"GDTRewardADMgr": "k", "GDTInterADMgr": {}})");
    EXPECT_TRUE(ADMgr::IsSDKInitialized()) << "start-up is not held back by the ad table";
    EXPECT_TRUE(log.Contains("GDTRewardADMgr holds string, not an object", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("GDTInterADMgr")) << "later members are still read";
}

TEST_F(ADMgrTest, AnEmptyTextLeavesTheNetworksForALaterTextAndASecondReadChangesNothing) {
    // One facade takes all three texts, so the results depend on the texts alone and not on a new
    // component.
    ADMgr& ads = Ads();
    ads.InitSDK("");
    EXPECT_FALSE(ADMgr::IsSDKInitialized());
    ads.InitSDK("{}");
    EXPECT_TRUE(ADMgr::IsSDKInitialized());
    engine::LogCapture log;
    ads.InitSDK(R"({"GDTRewardADMgr": {}})");
    EXPECT_TRUE(log.Entries().empty()) << "the table is read once per process";
}

using fake::Load;
using ::testing::ElementsAre;

using ADMgrTableTest = fake::AdsTest;

TEST_F(ADMgrTableTest, BuiltManagersAreSetUpInDocumentOrderWithOnlyTheirTwoSettings) {
    engine::LogCapture log;
    // SetPOSID stands before SetAPPKEY here, but the journal below has the key first: managers
    // follow the document, while the two settings of a manager are applied in a fixed order.
    Ads().InitSDK(R"({"RebirthCount": 3,
                      "KSRewardADMgr": {"SetPOSID": 7, "SetAPPKEY": "key", "Evil": "x"},
                      "CSJRewardADMgr": {},
                      "NotAManager": {"SetAPPKEY": "x"},
                      "OppoRewardADMgr": {"SetAPPKEY": ["a"], "SetPOSID": true}})");
    EXPECT_TRUE(ADMgr::IsSDKInitialized());
    EXPECT_TRUE(ADMgr::IsConfigAD());
    // The list holds the types that were set up, in document order: 1001 for KSReward and 1202 for
    // the Oppo manager. CSJReward stands between them in the table but is not built, so it leaves
    // no entry.
    EXPECT_THAT(Ads().priorityList, ElementsAre(1001, 1202));
    fake::KSRewardADMgr& ks = *fake::KSRewardADMgr::Instance();
    fake::OppoRewardADMgr& oppo = *fake::OppoRewardADMgr::Instance();
    EXPECT_THAT(ks.appKeys, ElementsAre("key"));
    EXPECT_THAT(ks.posIds, ElementsAre("7")) << "a number is passed as its text";
    EXPECT_THAT(oppo.posIds, ElementsAre("true"));
    EXPECT_TRUE(oppo.appKeys.empty()) << "an array is no text";
    EXPECT_EQ(ks.GetSceneObject().Name(), "KSRewardADMgr");
    // Settings, then the binding, for each in turn; the first loads once all are registered.
    EXPECT_THAT(fake::journal,
                ElementsAre("KSRewardADMgr SetAPPKEY key", "KSRewardADMgr SetPOSID 7", "KSRewardADMgr InitSDK",
                            "OppoRewardADMgr SetPOSID true", "OppoRewardADMgr InitSDK", "KSRewardADMgr ADLoad 2 fresh",
                            "OppoRewardADMgr ADLoad 3 fresh"));
    EXPECT_TRUE(log.Contains("KSRewardADMgr has no setting \"Evil\"; skipped", engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("OppoRewardADMgr.SetAPPKEY holds array, not a text", engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("CSJRewardADMgr is not built into this game", engine::LogLevel::WARNING));
    EXPECT_FALSE(log.Contains("NotAManager")) << "a name outside the closed table is not the facade's concern";
}

TEST_F(ADMgrTableTest, ABadMemberIsSkippedAndTheRestStillStartsUp) {
    struct Case {
        const char* name;
        bool throwOnInit;
        const char* table;
        const char* logged;
    };
    const Case cases[] = {
        {"settings not an object", false, R"({"KSRewardADMgr": 5, "OppoRewardADMgr": {}})",
         "KSRewardADMgr holds number, not an object of settings; skipped"},
        {"InitSDK throws", true, R"({"KSRewardADMgr": {}, "OppoRewardADMgr": {}})",
         "KSRewardADMgr: InitSDK failed: no network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A table is read once, so without Reset the second case would never be parsed. The list
        // and the journal are emptied as well, or entries of the first case would be taken for
        // results of the second.
        ADMgr::Reset();
        Ads().priorityList.clear();
        fake::KSRewardADMgr::throwOnInit = c.throwOnInit;
        fake::journal.clear();
        engine::LogCapture log;
        Ads().InitSDK(c.table);
        EXPECT_TRUE(ADMgr::IsSDKInitialized());
        EXPECT_THAT(Ads().priorityList, ElementsAre(1202)) << "only the good member is registered";
        // The KS fake exists, but a manager that failed its set-up is not registered, so the
        // facade refuses to show it.
        EXPECT_FALSE(Ads().ShowADByADType(1001));
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::ERROR));
        // The load numbers count registered managers, not table members: Oppo is second in the
        // table but loads as 2 because KS dropped out.
        EXPECT_EQ(fake::journal.back(), "OppoRewardADMgr ADLoad 2 fresh");
    }
}

TEST_F(ADMgrTableTest, AFailedFirstLoadIsLoggedAndTheNextManagerStillLoads) {
    fake::KSRewardADMgr::throwOnLoad = true;
    engine::LogCapture log;
    Ads().InitSDK(R"({"KSRewardADMgr": {}, "OppoRewardADMgr": {}})");
    // KS uses up number 2 even though its load throws, so Oppo still loads as 3. Compare a failed
    // InitSDK, after which Oppo gets 2.
    EXPECT_THAT(fake::OppoRewardADMgr::Instance()->loads, ElementsAre(Load{"3", false}));
    EXPECT_TRUE(log.Contains("ADMgr: the first load of KSReward failed: load refused", engine::LogLevel::ERROR));
}

TEST_F(ADMgrTableTest, ACompletionLoadsAfreshAndAFailureRetriesAsTheDefaultUser) {
    Ads().InitSDK(R"({"KSRewardADMgr": {}})");
    fake::KSRewardADMgr& ks = *fake::KSRewardADMgr::Instance();
    // Forgets the load made by InitSDK, so the list below holds only what the events cause. The
    // retry budget is not touched.
    ks.loads.clear();
    // Each failure costs one of the five tries: 5, then 4, then 3. The flag in a recorded Load is
    // true for such a retry and false for a fresh load.
    Ads().TriggerADLoadFail(ADSDKType::KSReward, "no fill");
    Ads().TriggerADLoadFail(ADSDKType::KSReward, "no fill");
    EXPECT_EQ(ks.loadTimesLeft, 3);
    Ads().TriggerADComplete(ADSDKType::KSReward, "");
    EXPECT_EQ(ks.loadTimesLeft, 5) << "a fresh load restores the budget";
    // GDTReward is not in the table that was read, so its completion must cause no load at all,
    // neither on its own fake nor on KS.
    Ads().TriggerADComplete(ADSDKType::GDTReward, "");
    EXPECT_THAT(ks.loads, ElementsAre(Load{"UUID", true}, Load{"UUID", true}, Load{"UUID", false}));
    EXPECT_TRUE(fake::GDTRewardADMgr::Instance()->loads.empty()) << "an unregistered type is not loaded";
}

// The reload runs first and throws; the dispatcher after it still grants the reward, the listener still logs.
TEST_F(ADMgrTableTest, EverySubscriberHearsAnEventWhenAnEarlierOneThrows) {
    // The listener needs a frame to subscribe, so it is stepped before the event is triggered.
    Create("ADMgrListener").AddComponent<ADMgrListener>();
    Step();
    Ads().InitSDK(R"({"KSRewardADMgr": {}})");
    ClientStaticConfig::Instance().OrderADReward = {"KS"};
    int rewards = 0;
    ASSERT_TRUE(ADShowDispatcher::ShowAD(3, [&] { ++rewards; }));
    // Set after InitSDK and the show, so that the first load succeeds and the exception falls into
    // the reload that the completion causes.
    fake::KSRewardADMgr::throwOnLoad = true;
    engine::LogCapture log;
    Ads().TriggerADComplete(ADSDKType::KSReward, "done");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsStore::WATCH_REWARD_PROGRESS), 1);
    EXPECT_TRUE(
        log.Contains("a subscriber of OnADComplete for KSReward failed: load refused", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("OnADComplete:KSReward Msg:done", engine::LogLevel::INFO));
}

TEST_F(ADMgrTableTest, QueriesOfTheRegistryFollowStyleAndInitialisation) {
    // The argument -1 stands for every style. Before a table is read, the load does nothing and
    // the cache query answers false.
    Ads().ADLoad(-1);
    EXPECT_TRUE(fake::journal.empty()) << "nothing is loaded before the table is read";
    EXPECT_FALSE(Ads().HasCached(-1));
    Ads().InitSDK(R"({"KSRewardADMgr": {}, "GDTInterADMgr": {}, "OppoRewardADMgr": {}})");
    fake::KSRewardADMgr& ks = *fake::KSRewardADMgr::Instance();
    ks.cached = true;
    fake::journal.clear();
    // HasCahced takes a type and a style. Type 1001 is a reward video, so Banner does not match
    // and the manager is not asked, although it has an ad cached; None accepts whatever style the
    // type has.
    EXPECT_FALSE(Ads().HasCahced(1001, ADStyle::Banner));
    EXPECT_TRUE(fake::journal.empty()) << "another style is refused without asking the manager";
    EXPECT_TRUE(Ads().HasCahced(1001, ADStyle::None));
    EXPECT_TRUE(Ads().HasCached(static_cast<int>(ADStyle::RewardVideo)));
    // The query by style looks only at managers of that style. GDTInterADMgr has nothing cached,
    // and the cached KS reward does not count for it.
    EXPECT_FALSE(Ads().HasCached(static_cast<int>(ADStyle::Interstitial)));
    fake::journal.clear();
    // The managers are asked in table order, and a load goes only to those without a cached ad. KS
    // is asked and left alone; the other two load as the default user.
    Ads().ADLoad(-1);
    EXPECT_THAT(fake::journal,
                ElementsAre("KSRewardADMgr HasCached", "GDTInterADMgr HasCached", "GDTInterADMgr ADLoad UUID fresh",
                            "OppoRewardADMgr HasCached", "OppoRewardADMgr ADLoad UUID fresh"));
    fake::journal.clear();
    // Load, close and show must all accept a type that is not registered. The first two do nothing
    // and the show answers false.
    Ads().LoadAD(4242, "u", false);
    Ads().ADForceClose(4242);
    EXPECT_FALSE(Ads().ShowADByADType(4242));
    EXPECT_TRUE(fake::journal.empty()) << "an unknown type reaches no manager";
}

}  // namespace

/*
 * Exercises six ad managers, a banner, an interstitial and a reward each for DY and WX, which get
 * their events as messages rather than through a scripted bridge. The fixture creates the facade
 * and its listener and writes down every event the facade raises. A test sends callbacks by
 * manager name, then compares the events with Heard and the rewards handed over with Rewards.
 * Heard empties its record as it returns it, so the order of its calls decides which events a
 * check sees.
 */
#include "services/ads/networks/placeholder_ad_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/android/message_receiver.h"
#include "engine/core/log.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/ads/ad_show_dispatcher.h"
#include "services/ads/networks/dy_banner.h"
#include "services/ads/networks/dy_interstitial.h"
#include "services/ads/networks/dy_reward.h"
#include "services/ads/networks/wx_banner.h"
#include "services/ads/networks/wx_interstitial.h"
#include "services/ads/networks/wx_reward.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// WXReward is the only entry that sets a placement id, which lets one table show both an id being
// replaced and the others keeping their own.
constexpr const char* SIX = R"({"DYBanner": {}, "DYInterstitial": {}, "DYReward": {}, "WXBanner": {},
                                 "WXInterstitial": {}, "WXReward": {"SetPOSID": "adunit-0000000000000000"}})";

// The facade and the listener of start-up; every event the facade raises is written down.
class PlaceholderADManagerTest : public test::EngineTest {
protected:
    PlaceholderADManagerTest() {
        ADMgr& ads = Create("ADMgr").AddComponent<ADMgr>();
        Create("ADMgrListener").AddComponent<ADMgrListener>();
        Step();
        Hear(ads.OnADLoadOk, "LoadOk");
        Hear(ads.OnADLoadFail, "LoadFail");
        Hear(ads.OnADShow, "Show");
        Hear(ads.OnADClose, "Close");
        Hear(ads.OnADComplete, "Complete");
        Hear(ads.OnADClicked, "Clicked");
        Hear(ads.OnADSkiped, "Skiped");
    }

    // The result of Find is dereferenced at once, so `name` must be one the registry holds.
    static IADManager& Manager(std::string_view name) { return *ADManagerRegistry::Game().Find(name)->instance(); }
    static bool Send(std::string_view name, std::string_view method, const std::string& text = "") {
        return dynamic_cast<engine::android::MessageReceiver&>(Manager(name)).ReceiveMessage(method, text);
    }
    // Returns the events since the last call and leaves the record empty. A call whose result is
    // ignored discards what the setup has raised.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }
    size_t Rewards() const { return ADMgrListener::Instance()->rewardQueue.size(); }

private:
    // `word` is copied into the handler because the parameter is gone by the time an event is
    // raised. An entry reads like "LoadOk DYBanner ADVIDEO_LOAD_SUCCESS".
    void Hear(ADMgr::AdEvent& event, std::string word) {
        event.Add([this, word](ADSDKType type, const std::string& message) {
            m_heard.push_back(word + " " + ADSDKTypeName(type) + " " + message);
        });
    }

    std::vector<std::string> m_heard;
};

TEST_F(PlaceholderADManagerTest, EachAnswersFromItsOwnFlagAndNoneThatCannotShowClaimsAnAd) {
    struct Case {
        const char* name;
        std::vector<std::string> heardOnLoad;
        bool cachedAfterLoad;
        std::vector<std::string> heardOnShow;
    };
    // Reporting a load and claiming an ad are separate matters: the interstitials raise LoadOk and
    // still answer false, the reward managers do neither. Of the two banners only DY raises Show.
    const Case cases[] = {
        {"DYBanner", {"LoadOk DYBanner ADVIDEO_LOAD_SUCCESS"}, true, {"Show DYBanner ADVIDEO_SHOW"}},
        {"WXBanner", {"LoadOk WXBanner ADVIDEO_LOAD_SUCCESS"}, true, {}},
        {"DYInterstitial", {"LoadOk DYInterstitial ADVIDEO_LOAD_SUCCESS"}, false, {}},
        {"WXInterstitial", {"LoadOk WXInterstitial ADVIDEO_LOAD_SUCCESS"}, false, {}},
        {"DYReward", {}, false, {}},
        {"WXReward", {}, false, {}},
    };
    ADMgr::Instance()->InitSDK(SIX);
    ASSERT_EQ(ADMgr::Instance()->priorityList.size(), 6u);
    Heard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IADManager& manager = Manager(c.name);
        EXPECT_FALSE(manager.HasCached()) << "after the facade's first load";
        EXPECT_TRUE(Send(c.name, "OnADLoadOk"));
        EXPECT_EQ(Heard(), c.heardOnLoad);
        EXPECT_EQ(manager.HasCached(), c.cachedAfterLoad);
        // False even for DYBanner, which raises its Show event in the same call, so the return
        // value alone does not tell whether something was reported.
        EXPECT_FALSE(manager.ADShow());
        EXPECT_EQ(Heard(), c.heardOnShow);
        EXPECT_FALSE(manager.HasCached()) << "a shown banner's flag is spent";
        EXPECT_FALSE(manager.ADShow());
        EXPECT_THAT(Heard(), IsEmpty());
        EXPECT_FALSE(Send(c.name, "OnADVanish"));
    }
}

TEST_F(PlaceholderADManagerTest, AnInterstitialWithAnAdShowsItOnce) {
    // Sets the flag by hand, because the OnADLoadOk callback does not make an interstitial answer
    // that it has an ad.
    DYInterstitial::Instance()->isLoaded = true;
    WXInterstitial::Instance()->isLoaded = true;
    for (IADManager* manager :
         std::initializer_list<IADManager*>{DYInterstitial::Instance(), WXInterstitial::Instance()}) {
        EXPECT_TRUE(manager->ADShow());
        EXPECT_FALSE(manager->ADShow());
    }
    EXPECT_THAT(Heard(), ElementsAre("Show DYInterstitial ADVIDEO_SHOW", "Show WXInterstitial ADVIDEO_SHOW"));
}

TEST_F(PlaceholderADManagerTest, ACompletedViewHandsOneRewardOverAtItsCloseAndAShowDoesNotForgetIt) {
    for (const char* name : {"DYBanner", "DYInterstitial", "DYReward", "WXBanner", "WXInterstitial", "WXReward"}) {
        SCOPED_TRACE(name);
        // The queue is not emptied between managers and grows by two in each round, so the checks
        // count from its size at the start of the round.
        const size_t before = Rewards();
        Send(name, "OnADComplete");
        Send(name, "OnADClose");
        EXPECT_EQ(Rewards(), before + 1);
        Send(name, "OnADClose");
        EXPECT_EQ(Rewards(), before + 1) << "a close alone hands nothing over";
        Send(name, "OnADComplete");
        // Unlike a show that starts unwatched, this one must keep the completion made before it,
        // so that the close still hands over the second reward.
        Manager(name).ADShow();
        Send(name, "OnADClicked");
        Send(name, "OnADClose");
        EXPECT_EQ(Rewards(), before + 2);
        const std::string type = ADSDKTypeName(Manager(name).SDKType());
        // Seven messages and a show lead to five events: neither the click nor the show adds one
        // here.
        EXPECT_THAT(Heard(), ElementsAre("Complete " + type + " ADVideoComplete", "Close " + type + " ADVIDEO_CLOSE",
                                         "Close " + type + " ADVIDEO_CLOSE", "Complete " + type + " ADVideoComplete",
                                         "Close " + type + " ADVIDEO_CLOSE"));
    }
}

TEST_F(PlaceholderADManagerTest, ARewardedRequestThatReachesDYAsksForALoadAndShowsNothing) {
    ADMgr::Instance()->InitSDK(SIX);
    // Each failure uses up one try and takes the counter from 5 to 4. A manager that is later
    // asked for a fresh load goes back to 5, which tells the two apart below.
    ADMgr::Instance()->TriggerADLoadFail(ADSDKType::DYReward, "");
    ADMgr::Instance()->TriggerADLoadFail(ADSDKType::WXReward, "");
    Heard();
    ClientStaticConfig::Instance().OrderADReward = {"DY", "WX"};
    // DY comes first in the order and cannot show. The request ends there with a load instead of
    // moving on to WX, whose counter therefore stays at 4.
    EXPECT_FALSE(ADShowDispatcher::ShowAD(3, [] {}));
    EXPECT_EQ(DYReward::Instance()->loadTimesLeft, 5) << "a fresh load was asked for";
    EXPECT_EQ(WXReward::Instance()->loadTimesLeft, 4) << "the walk ended at DY";
    EXPECT_THAT(Heard(), IsEmpty()) << "nothing showed";
}

TEST_F(PlaceholderADManagerTest, DYRewardsFlagFollowsTheTriesLeft) {
    DYReward& reward = *DYReward::Instance();
    // The retry takes the last try, 1 to 0, and so does not count as a load. The fresh load that
    // follows sets the flag without any callback from a network.
    reward.loadTimesLeft = 1;
    reward.ADLoad("", true);
    EXPECT_FALSE(reward.isLoaded) << "no tries left";
    reward.ADLoad("", false);
    EXPECT_TRUE(reward.isLoaded);
    reward.loadTimesLeft = 1;
    reward.ADLoad("", true);
    EXPECT_TRUE(reward.isLoaded) << "a spent budget does not clear it";
    EXPECT_FALSE(reward.ADShow());
    EXPECT_TRUE(reward.isLoaded) << "it cannot show, so nothing is spent";
}

TEST_F(PlaceholderADManagerTest, DebugLinesStartWithInitSDKAndTheWXBannersLoadFailureIsAlwaysAnError) {
    engine::LogCapture log;
    // Sent before InitSDK on purpose: the event is raised, but no debug line may appear yet.
    Send("DYBanner", "OnADShow");
    Send("WXBanner", "OnADLoadFail", "timeout");
    EXPECT_FALSE(log.Contains("from android/ios")) << "not yet initialised";
    EXPECT_TRUE(log.Contains("Banner Load Failtimeout", engine::LogLevel::ERROR));
    EXPECT_THAT(Heard(), ElementsAre("Show DYBanner ADVIDEO_SHOW", "LoadFail WXBanner ADVideoLoadFail"));
    log.Clear();
    for (const char* name : {"DYBanner", "DYReward"})
        Manager(name).InitSDK();
    Send("DYBanner", "OnADShow");
    // The debug line of a load failure is the bare text of the message, without the "from
    // android/ios" start that the other callbacks use.
    Send("DYBanner", "OnADLoadFail", "no fill");
    Send("DYReward", "OnADComplete");
    Send("DYReward", "OnADClose");
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries()) {
        // The listener's lines of the same events aside.
        if (entry.message.find(" Msg:") == std::string::npos) lines.push_back(entry.message);
    }
    EXPECT_THAT(lines, ElementsAre("from android/ios, OnADShow", "no fill", "from android/ios, OnADComplete",
                                   "from android/ios, OnADClose  m_IsCompleted:True"));
}

TEST_F(PlaceholderADManagerTest, TheWXPlacementIdsAreSettingsThatTheTableReplaces) {
    ADMgr::Instance()->InitSDK(SIX);
    EXPECT_EQ(WXReward::Instance()->posId, "adunit-0000000000000000");
    EXPECT_EQ(WXBanner::Instance()->posId, WXBanner::WX_BANNER_POS_ID);
    EXPECT_EQ(WXInterstitial::Instance()->posId, "adunit-c07d15e92b48a6d3");
    EXPECT_EQ(DYBanner::Instance()->posId, "");
    EXPECT_EQ(WXReward::Instance()->GetSceneObject().Name(), "WXReward");
}

TEST_F(PlaceholderADManagerTest, AnInterstitialSaysSoWhenItIsDestroyed) {
    engine::SceneObject& object = DYInterstitial::Instance()->GetSceneObject();
    // The capture has to be running before the object is destroyed, since the line is written
    // during that call.
    engine::LogCapture log;
    engine::DestroyImmediate(object);
    EXPECT_TRUE(log.Contains("销毁插屏AD", engine::LogLevel::INFO));
}

}  // namespace

/*
 * Drives simulated ad networks through the static Java calls a game would make and checks which
 * manager object receives which callback, and on which frame. A test scripts the outcome, binds
 * the network, loads and shows ads, and advances time with Run(); callbacks then collect in the
 * fixture's journal. Binding has to come before loading and showing. Most tests use the CSJ
 * network from the installed table, and the last one registers a network built from a row of its
 * own.
 */
#include "engine/android/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/android/simulated_ad_networks.h"
#include "tests/engine/android/android_fixture.h"

namespace {

using engine::android::AdEvent;
using engine::android::AdOutcome;
using engine::android::AdScript;
using engine::android::AndroidJavaClass;
using engine::android::AndroidJavaException;
using engine::android::LoadScript;
using engine::android::ShowScript;
using engine::android::SimulatedAdNetworks;
using test::ReceivedMessage;

// Frames of 0.1 s: a callback due t seconds after a call is sent in the tick t / 0.1 frames later and arrives
// on the frame after that.
constexpr float TENTH = 0.1f;

class SimulatedAdNetworkTest : public test::AndroidTest {
protected:
    // The receivers stand for the manager objects that callbacks are addressed to, one for each
    // CSJ manager named in these tests. The members below are already initialised here, so the
    // network is installed before the receivers exist; that is fine because no ad has been loaded
    // yet.
    SimulatedAdNetworkTest() {
        for (const char* name : {"CSJRewardADMgr", "CSJFullscreenADMgr", "CSJNewInterstitialADMgr", "CSJBannerADMgr",
                                 "CSJInterstitialADMgr"}) {
            Receiver(name, true);
        }
    }

    /// Installs the table with `options` and answers the CSJ network.
    engine::android::SimulatedAdNetwork& Install(SimulatedAdNetworks::Options options) {
        // May run again within a test, as the outcome test does; `network` must then be set to the
        // new answer.
        SimulatedAdNetworks::Install(side, options);
        engine::android::SimulatedAdNetwork* csj = SimulatedAdNetworks::Of(side, SimulatedAdNetworks::CSJ);
        EXPECT_NE(csj, nullptr);
        return *csj;
    }

    void Bind() { bridge.CallStatic("bind", engine::android::AndroidJavaObject{"activity"}, "app-key", "Tessmarik"); }

    // Adding 0.5 before the cast rounds to the nearest frame. Without it, a quotient that lands
    // just under a whole number would lose a frame; Run(0.6f) has to be 6 frames, not 5.
    void Run(float seconds) { Step(static_cast<int>(seconds / TENTH + 0.5f), TENTH); }

    static int64_t Frame() { return engine::Time::frameCount(); }

    // Installed before the handle is made: a class without a simulation cannot be found.
    engine::android::SimulatedAdNetwork* network = &Install({});
    AndroidJavaClass bridge{std::string(SimulatedAdNetworks::CSJ)};
};

TEST_F(SimulatedAdNetworkTest, ARewardedVideoIsCachedThenShownWithTheDefaultScript) {
    Bind();
    bridge.CallStatic("loadAd", "pos-r", 2, "user-1");
    const int64_t loadedIn = Frame();
    EXPECT_FALSE(bridge.CallStatic<bool>("hasCachedFinished"));
    // Four frames in, the load is still under way: there is no callback and the ad does not count
    // as cached.
    Run(0.4f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(bridge.CallStatic<bool>("hasCachedFinished"));
    Run(0.2f);
    // The default load takes 0.5 s: it is sent in the fifth tick and arrives on the sixth frame,
    // the last one that the two runs (4 + 2) cover.
    ASSERT_EQ(journal, (std::vector<ReceivedMessage>{{"CSJRewardADMgr", "TTADLoadOk", "", loadedIn + 6}}));
    EXPECT_TRUE(bridge.CallStatic<bool>("hasCachedFinished"));

    journal.clear();
    const int64_t shownIn = Frame();
    EXPECT_TRUE(bridge.CallStatic<bool>("showAd"));
    // The show takes the ad out of the cache at once, before any of its callbacks arrive.
    EXPECT_FALSE(bridge.CallStatic<bool>("hasCachedFinished"));
    Run(2.0f);
    // The default show is due at 0 s, completes at 1.0 s and closes at 1.2 s; with the one frame
    // for delivery that gives 1, 11 and 13, all within the 20 frames run above.
    const std::vector<ReceivedMessage> expected{{"CSJRewardADMgr", "TTADVideoShow", "", shownIn + 1},
                                                {"CSJRewardADMgr", "TTADVideoComplete", "", shownIn + 11},
                                                {"CSJRewardADMgr", "TTADVideoClose", "", shownIn + 13}};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(bridge.CallStatic<bool>("showAd")) << "the cached ad was used up";
}

// One load call together with the manager object and the callback that must hear of its failure.
struct LoadFailCase {
    const char* load;
    std::vector<engine::android::JavaValue> args;
    const char* object;
    const char* callback;
};

TEST_F(SimulatedAdNetworkTest, AFailedLoadSendsItsMessageToTheFormatsManager) {
    AdScript failing;
    // Due after 0.3 s, the failure arrives on frame 4. The loop below therefore hears nothing
    // after its first two frames and exactly one message after the next two.
    failing.load = {LoadScript::Outcome::FAILED, 0.3f, "no fill (20001)"};
    network->SetDefaultScript(failing);
    Bind();
    const std::vector<LoadFailCase> cases{
        {"loadAd", {std::string("r"), int32_t{2}, std::string("u")}, "CSJRewardADMgr", "TTADLoadFail"},
        {"loadFullScreenAd", {std::string("f"), int32_t{2}}, "CSJFullscreenADMgr", "TTFullADLoadFail"},
        {"loadFullScreenAd",
         {std::string("newinter-f"), int32_t{2}},
         "CSJNewInterstitialADMgr",
         "TTNewInterADLoadFail"},
        {"loadBanner", {std::string("b")}, "CSJBannerADMgr", "OnADLoadFail"},
        {"loadInteraction", {std::string("i")}, "CSJInterstitialADMgr", "TTInteractionLoadFail"},
    };
    // The two loadFullScreenAd rows differ only in their placement id, and that alone sends the
    // failure to another manager under another callback name.
    for (const LoadFailCase& c : cases) {
        SCOPED_TRACE(c.object);
        journal.clear();
        // Called on the network itself, which takes a ready list of arguments, because each case
        // carries a different number of them.
        network->CallStatic(c.load, c.args);
        Run(0.2f);
        EXPECT_TRUE(journal.empty());
        Run(0.2f);
        // Asserted rather than expected, since the lines after it index the first message.
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0].object, c.object);
        EXPECT_EQ(journal[0].method, c.callback);
        EXPECT_EQ(journal[0].text, "no fill (20001)");
    }
    // A failed load leaves nothing cached, so the query still answers false.
    EXPECT_FALSE(bridge.CallStatic<bool>("hasCachedFinished"));
}

TEST_F(SimulatedAdNetworkTest, AFailedShowAnswersFalseSendsNothingAndKeepsTheAd) {
    AdScript failing;
    // Only the show is scripted; the load part keeps its default, so both ads below do get cached.
    failing.show.outcome = ShowScript::Outcome::FAIL;
    network->SetScript("reward", failing);
    network->SetScript("banner", failing);
    Bind();
    bridge.CallStatic("loadAd", "r", 2, "u");
    bridge.CallStatic("loadBanner", "b");
    Run(1.0f);
    journal.clear();
    EXPECT_FALSE(bridge.CallStatic<bool>("showAd"));
    // No answer is read here, so the banner's failure shows only in the empty journal and in the
    // ad that stays cached.
    bridge.CallStatic("showBanner");
    Run(3.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(bridge.CallStatic<bool>("hasCachedFinished"));
    EXPECT_TRUE(bridge.CallStatic<bool>("hasBannerCachedFinished"));
}

// A silent show differs from a failed one: it answers true and uses the ad up, though no callback
// follows. A silent load never makes its ad count as cached.
TEST_F(SimulatedAdNetworkTest, SilenceAcceptsTheCallAndNothingEverFollows) {
    AdScript silentShow;
    silentShow.show.outcome = ShowScript::Outcome::SILENCE;
    network->SetScript("reward", silentShow);
    AdScript silentLoad;
    silentLoad.load.outcome = LoadScript::Outcome::SILENCE;
    network->SetScript("interstitial", silentLoad);
    Bind();
    bridge.CallStatic("loadAd", "r", 2, "u");
    bridge.CallStatic("loadInteraction", "i");
    Run(1.0f);
    // Only the rewarded load answers; the interstitial's load was accepted in the same frame and
    // stays silent.
    EXPECT_EQ(Methods(), std::vector<std::string>{"TTADLoadOk"});
    EXPECT_FALSE(bridge.CallStatic<bool>("hasInteractionFinished"));
    journal.clear();
    EXPECT_TRUE(bridge.CallStatic<bool>("showAd"));
    Run(30.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(bridge.CallStatic<bool>("hasCachedFinished"));
}

TEST_F(SimulatedAdNetworkTest, TheTwoFullScreenManagersAreToldApartByPlacementId) {
    Bind();
    bridge.CallStatic("loadFullScreenAd", "fs-100", 2);
    // Six frames are just enough for the default load's callback, so the first message is in the
    // journal before the second load starts and the indices below are certain.
    Run(0.6f);
    bridge.CallStatic("loadFullScreenAd", "newinter-200", 2);
    Run(0.6f);
    EXPECT_EQ(journal[0].object, "CSJFullscreenADMgr");
    EXPECT_EQ(journal[0].method, "TTFullADLoadOk");
    EXPECT_EQ(journal[1].object, "CSJNewInterstitialADMgr");
    EXPECT_EQ(journal[1].method, "TTNewInterADLoadOk");

    journal.clear();
    EXPECT_TRUE(bridge.CallStatic<bool>("showFullScreenAd"));
    Run(2.0f);
    // One query and one show method serve both managers. After the first show the query stays true
    // because the new interstitial is still cached, and only the second show empties it.
    EXPECT_TRUE(bridge.CallStatic<bool>("hasFullScreenCachedFinished"));
    EXPECT_TRUE(bridge.CallStatic<bool>("showFullScreenAd"));
    Run(2.0f);
    EXPECT_FALSE(bridge.CallStatic<bool>("hasFullScreenCachedFinished"));
    // The full-screen manager's ad plays first although the new interstitial loaded last.
    const std::vector<std::string> expected{"TTFullADVideoShow",         "TTFullADVideoComplete",
                                            "TTFullADVideoClose",        "TTNewInterADVideoShow",
                                            "TTNewInterADVideoComplete", "TTNewInterADVideoClose"};
    EXPECT_EQ(Methods(), expected);
    // Each ad sends three messages, so index 2 is the first ad's close and index 3 is the second
    // ad's show.
    EXPECT_EQ(journal[2].object, "CSJFullscreenADMgr");
    EXPECT_EQ(journal[3].object, "CSJNewInterstitialADMgr");
}

TEST_F(SimulatedAdNetworkTest, AScriptForOnePlacementLeavesTheOthersOnTheirFormatsScript) {
    AdScript failing;
    // With no delay the failure arrives on the next frame, while the default load started in the
    // same frame needs six. That fixes the order expected below.
    failing.load = {LoadScript::Outcome::FAILED, 0.0f, "blocked"};
    network->SetScript("reward", "pos-bad", failing);
    Bind();
    bridge.CallStatic("loadAd", "pos-bad", 2, "u");
    // Nothing is scripted for this placement or for its format, so it falls back to the default
    // script and loads.
    bridge.CallStatic("loadAd", "pos-good", 2, "u");
    Run(1.0f);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"TTADLoadFail", "TTADLoadOk"}));
    EXPECT_EQ(journal[0].text, "blocked");
}

TEST_F(SimulatedAdNetworkTest, ClosingABannerBringsItsCloseForward) {
    Bind();
    bridge.CallStatic("loadBanner", "b");
    Run(1.0f);
    journal.clear();
    bridge.CallStatic("showBanner");
    Run(0.5f);
    bridge.CallStatic("closeBanner");
    // Three more seconds leave room for a second OnADClose, which must not follow the one that
    // closeBanner caused.
    Run(3.0f);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"OnADShow", "OnADClose"}));
    journal.clear();
    bridge.CallStatic("closeBanner");
    Run(1.0f);
    EXPECT_TRUE(journal.empty()) << "a banner that is not up closes silently";
}

// Before bind, the cache query answers false and enableDebug is accepted, while loads and shows
// throw.
TEST_F(SimulatedAdNetworkTest, LoadsAndShowsBeforeBindFailAndUnknownMethodsThrow) {
    EXPECT_FALSE(bridge.CallStatic<bool>("hasCachedFinished"));
    for (const char* method : {"loadBanner", "showAd", "showBanner"}) {
        SCOPED_TRACE(method);
        try {
            bridge.CallStatic(method, "b");
            FAIL() << "called before bind";
        } catch (const AndroidJavaException& e) {
            // The text is checked as well as the type, because a call of the wrong shape throws
            // the same exception. The loop passes "b" even to showAd, which takes no argument
            // elsewhere, and the missing bind must still be what is reported.
            EXPECT_NE(std::string(e.what()).find("not bound"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(bridge.CallStatic("bind", "app-key", "Tessmarik"), AndroidJavaException) << "no activity";
    // The bind refused above must not leave the network half bound.
    EXPECT_FALSE(network->IsBound());
    EXPECT_NO_THROW(bridge.CallStatic("enableDebug", true, true));
    Bind();
    EXPECT_TRUE(network->IsBound());
    EXPECT_THROW(bridge.CallStatic("loadAd", 2), AndroidJavaException) << "no placement id";
    EXPECT_THROW(bridge.CallStatic("loadSplash", "s"), AndroidJavaException);
}

// One command-line outcome: `shown` is what showAd must answer, and `callbacks` is the whole
// journal from the load to the end of the show.
struct OutcomeCase {
    AdOutcome outcome;
    const char* name;
    bool shown;
    std::vector<std::string> callbacks;
};

TEST_F(SimulatedAdNetworkTest, EachOutcomeOfTheCommandLineTakesTheRewardedVideoDownItsRoad) {
    const std::vector<OutcomeCase> cases{
        {AdOutcome::COMPLETE, "complete", true, {"TTADLoadOk", "TTADVideoShow", "TTADVideoComplete", "TTADVideoClose"}},
        {AdOutcome::SKIP, "skip", true, {"TTADLoadOk", "TTADVideoShow", "TTADVideoSkip", "TTADVideoClose"}},
        {AdOutcome::CLOSE, "close", true, {"TTADLoadOk", "TTADVideoShow", "TTADVideoClose"}},
        {AdOutcome::SHOW_FAIL, "show-fail", false, {"TTADLoadOk"}},
        {AdOutcome::SILENCE, "silence", true, {"TTADLoadOk"}},
        {AdOutcome::LOAD_FAIL, "load-fail", false, {"TTADLoadFail"}},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(engine::android::ParseAdOutcome(c.name), c.outcome);
        // Each case installs the table anew with its own outcome, so the network has to be bound
        // again. `bridge` was made once by the fixture and reaches the replacement all the same.
        network = &Install({.outcome = c.outcome});
        Bind();
        journal.clear();
        bridge.CallStatic("loadAd", "r", 2, "u");
        Run(1.0f);
        // The load has had 1 s to finish, so false here means a failed load or a failed show, not
        // an ad still loading.
        EXPECT_EQ(bridge.CallStatic<bool>("showAd"), c.shown);
        Run(2.0f);
        EXPECT_EQ(Methods(), c.callbacks);
    }
    // Names must match exactly; a longer word that starts with a known one is refused.
    EXPECT_EQ(engine::android::ParseAdOutcome("completed"), std::nullopt);
}

// A format of this shape has no separate show call: showSplash loads the ad and, once loaded,
// shows it. A failed show therefore cannot be answered as false and is reported by the row's
// showFail callback instead.
TEST_F(SimulatedAdNetworkTest, ALoadIsShowFormatShowsOnceLoadedOrSendsItsShowFailure) {
    // The row supplies the Java names: this network's bind method is called init and takes just
    // the activity. No callback is named for completion, which is why none is expected below.
    engine::android::AdNetworkRow row{.javaClass = "com.example.SplashBridge",
                                      .bind = "init",
                                      .formats = {{.format = "splash",
                                                   .load = "showSplash",
                                                   .shape = engine::android::AdShape::LOAD_IS_SHOW,
                                                   .targets = {{.object = "SplashMgr",
                                                                .loadOk = "OnSplashLoaded",
                                                                .show = "OnSplashShow",
                                                                .showFail = "OnSplashFail",
                                                                .close = "OnSplashClose"}}}}};
    Receiver("SplashMgr");
    // Registered before the handle is made, since a class without a simulation cannot be found.
    side.Register(row.javaClass, std::make_shared<engine::android::SimulatedAdNetwork>(row));
    AndroidJavaClass splash(row.javaClass);
    splash.CallStatic("init", engine::android::AndroidJavaObject{"activity"});
    splash.CallStatic("showSplash", "splash-1");
    Run(2.0f);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"OnSplashLoaded", "OnSplashShow", "OnSplashClose"}))
        << "a callback the row does not name is not sent";

    journal.clear();
    AdScript failing;
    failing.show.outcome = ShowScript::Outcome::FAIL;
    // The script is set on the network already bound above and applies from the next call on. The
    // load part is left at its default, so OnSplashLoaded still comes before the failure.
    SimulatedAdNetworks::Of(side, row.javaClass)->SetScript("splash", failing);
    splash.CallStatic("showSplash", "splash-1");
    Run(2.0f);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"OnSplashLoaded", "OnSplashFail"}));
}

}  // namespace

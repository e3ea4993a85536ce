/*
 * Checks the on-screen panel that stands in for an ad when the networks are installed with
 * showPanel. Showing an ad opens the panel, and its countdown and close button, not the script's
 * timing, then decide when the ad completes and closes. The tests click the button through the UI
 * fixture's pointer, read the callbacks from a shared journal, and watch game time and the pause
 * event.
 */
#include "engine/android/simulated_ad_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/engine/android/android_fixture.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::android::AndroidJavaClass;
using engine::android::SimulatedAdNetworks;
using engine::android::SimulatedAdPanel;

// The close button's centre on the reference-size screen: the middle, 110 units down.
constexpr engine::Vector2 CLOSE_BUTTON{568.0f, 210.0f};

class SimulatedAdPanelTest : public test::UITest {
protected:
    // `side` and `journal` are declared further down but are initialised before this body runs.
    // Only the rewarded and banner managers get a recorder, so the interstitial test looks at time
    // and pauses instead of callbacks.
    SimulatedAdPanelTest() {
        SimulatedAdNetworks::Install(side, {.showPanel = true});
        for (const char* name : {"CSJRewardADMgr", "CSJBannerADMgr"}) {
            engine::SceneObject& manager = Create(name);
            engine.Scenes().DontDestroyOnLoad(manager);
            manager.AddComponent<test::MessageRecorder>(journal);
        }
    }

    static AndroidJavaClass Bridge() { return AndroidJavaClass(std::string(SimulatedAdNetworks::CSJ)); }

    /// Binds the network and caches an ad with `load`, then forgets the load's callback.
    void BindAndLoad(const char* load, std::vector<engine::android::JavaValue> args) {
        Bridge().CallStatic("bind", engine::android::AndroidJavaObject{"activity"}, "key", "Forvanik");
        side.Find(SimulatedAdNetworks::CSJ)->CallStatic(load, args);
        // Long enough for the default load to finish and its callback to arrive, so that clearing
        // the journal leaves only what the show causes.
        Step(60);
        journal.clear();
    }

    std::vector<std::string> Methods() const { return test::MethodsOf(journal); }
    SimulatedAdPanel* Panel() { return engine.Scenes().FindObjectOfType<SimulatedAdPanel>(); }
    static std::string Label(engine::ui::Button& button) {
        return button.GetSceneObject().GetComponentInChildren<engine::ui::Text>()->GetText();
    }
    void Click(engine::Vector2 at) {
        Pointer(at, true);
        Pointer(at, false, true);
    }

    engine::android::AndroidSide& side = engine::android::AndroidSide::Get();
    std::vector<test::ReceivedMessage> journal;
};

TEST_F(SimulatedAdPanelTest, AShowOpensThePanelWhoseCountdownCompletesAndWhoseButtonCloses) {
    BindAndLoad("loadAd", {std::string("pos-r"), int32_t{2}, std::string("user")});
    EXPECT_EQ(Panel(), nullptr);

    // The game stands still behind an ad; the panel keeps real time.
    engine::Time::setTimeScale(0.0f);
    // The panel must exist as soon as showAd returns; no frame is stepped before it is looked up.
    ASSERT_TRUE(Bridge().CallStatic<bool>("showAd"));
    SimulatedAdPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    engine::ui::Button* close = panel->CloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(Label(*close), "Reward in 5 s");

    // These 290 frames stop ten short of the five-second countdown, so the click meets a button
    // that does not react yet. The default script would have completed and closed the ad within
    // about 1.2 s, so hearing only the show proves that its timing is not used.
    Step(4 * 60 + 50);
    Click(CLOSE_BUTTON);
    EXPECT_FALSE(close->IsInteractable());
    EXPECT_EQ(Methods(), std::vector<std::string>{"TTADVideoShow"}) << "the script's own timing is not played";

    // The remaining ten frames end the countdown: the button becomes usable, and the reward is
    // reported before anyone closes the panel.
    Step(10);
    EXPECT_TRUE(close->IsInteractable());
    EXPECT_EQ(Label(*close), "Close");
    EXPECT_EQ(Methods(), (std::vector<std::string>{"TTADVideoShow", "TTADVideoComplete"}));

    Click(CLOSE_BUTTON);
    Step();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"TTADVideoShow", "TTADVideoComplete", "TTADVideoClose"}));
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(SimulatedAdPanelTest, ClosingTheBannerTakesItsPanelDownWithItsClose) {
    BindAndLoad("loadBanner", {std::string("pos-b")});
    Bridge().CallStatic("showBanner");
    Step(30);
    ASSERT_NE(Panel(), nullptr);
    // Here the game closes the banner without any click, and well before a countdown of five
    // seconds could end.
    Bridge().CallStatic("closeBanner");
    Step(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"OnADShow", "OnADClose"}));
}

TEST_F(SimulatedAdPanelTest, TheGameStandsStillAndThePlatformHearsAPauseWhileThePanelIsUp) {
    std::vector<bool> pauses;
    engine::Application::Current().OnPause.Add([&](bool paused) { pauses.push_back(paused); });
    BindAndLoad("loadInteraction", {std::string("pos-i")});
    Bridge().CallStatic("showInteractionAd");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Label(*Panel()->CloseButton()), "Close in 5 s") << "only a rewarded video promises a reward";
    // Read after the panel is up, so an exact comparison is right: no game time at all may be
    // added while it shows.
    const float before = engine::Time::time();
    Step(60);
    EXPECT_EQ(engine::Time::time(), before) << "no game time passes behind the ad";
    EXPECT_EQ(pauses, std::vector<bool>{true});

    // With the 60 frames above this passes the five seconds, which the countdown reaches although
    // game time stands still.
    Step(5 * 60);
    Click(CLOSE_BUTTON);
    Step();
    EXPECT_EQ(Panel(), nullptr);
    // One more frame after the panel has gone gives game time a chance to advance before it is
    // compared.
    Step();
    EXPECT_GT(engine::Time::time(), before) << "the game goes on once the ad is gone";
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

}  // namespace

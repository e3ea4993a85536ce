#include "engine/android/simulated_ad_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/engine/android/android_fixture.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::android::SimulatedAdNetworks;
using engine::android::SimulatedAdPanel;

// The close button's centre on the reference-size screen: the middle, 110 units down.
constexpr engine::Vector2 CLOSE_BUTTON{568.0f, 210.0f};

class SimulatedAdPanelTest : public test::UITest {
protected:
    SimulatedAdPanelTest() {
        SimulatedAdNetworks::Install(side, {.showPanel = true});
        engine::SceneObject& manager = Create("CSJRewardADMgr");
        engine.Scenes().DontDestroyOnLoad(manager);
        manager.AddComponent<test::MessageRecorder>(journal);
    }

    std::vector<std::string> Methods() const { return test::MethodsOf(journal); }

    SimulatedAdPanel* Panel() { return engine.Scenes().FindObjectOfType<SimulatedAdPanel>(); }

    engine::android::AndroidSide& side = engine::android::AndroidSide::Get();
    std::vector<test::ReceivedMessage> journal;
};

TEST_F(SimulatedAdPanelTest, AShowOpensThePanelWhoseCountdownCompletesAndWhoseButtonCloses) {
    engine::android::AndroidJavaClass bridge(std::string(SimulatedAdNetworks::CSJ));
    bridge.CallStatic("bind", engine::android::AndroidJavaObject{"activity"}, "key", "Forvanik");
    bridge.CallStatic("loadAd", "pos-r", 2, "user");
    Step(60);
    journal.clear();
    EXPECT_EQ(Panel(), nullptr);

    // The game stands still behind an ad; the panel keeps real time.
    engine::Time::setTimeScale(0.0f);
    ASSERT_TRUE(bridge.CallStatic<bool>("showAd"));
    SimulatedAdPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    engine::ui::Button* close = panel->CloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetSceneObject().GetComponentInChildren<engine::ui::Text>()->GetText(), "Reward in 5 s");

    Step(4 * 60 + 50);
    Pointer(CLOSE_BUTTON, true);
    Pointer(CLOSE_BUTTON, false, true);
    EXPECT_FALSE(close->IsInteractable());
    EXPECT_EQ(Methods(), std::vector<std::string>{"TTADVideoShow"});

    Step(10);
    EXPECT_TRUE(close->IsInteractable());
    EXPECT_EQ(close->GetSceneObject().GetComponentInChildren<engine::ui::Text>()->GetText(), "Close");
    EXPECT_EQ(Methods(), (std::vector<std::string>{"TTADVideoShow", "TTADVideoComplete"}));

    Pointer(CLOSE_BUTTON, true);
    Pointer(CLOSE_BUTTON, false, true);
    Step();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"TTADVideoShow", "TTADVideoComplete", "TTADVideoClose"}));
    EXPECT_EQ(Panel(), nullptr);
}

}  // namespace

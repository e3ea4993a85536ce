/*
 * Checks XiaomiLogin on the simulated Java side. As it wakes, the host renames its object, takes
 * the current activity, keeps a handle to the bridge and calls Init. Each press of the back key
 * then calls setExitClickListener through that handle. Without an activity there is no handle,
 * just a warning, and later calls do nothing. A call that throws is logged and leaves the handle
 * in place.
 */
#include "services/channels/xiaomi_login.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/android/android_java_class.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "tests/services/channels/channel_fixture.h"

namespace {

using engine::android::ActivityState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view BRIDGE = XiaomiLogin::JAVA_CLASS;

class XiaomiLoginTest : public test::ChannelTest {
protected:
    XiaomiLogin& AddHost() {
        // The object starts out with another name, so the tests can see that the host renames it.
        XiaomiLogin& host = Create("Channel").AddComponent<XiaomiLogin>();
        Frame();
        return host;
    }
};

TEST_F(XiaomiLoginTest, WakingNamesTheObjectAfterTheClassBindsWithTheActivityAndKeepsItAcrossLoads) {
    // Held as a Ref and not as a plain reference, so that the test can ask after the scene load
    // whether the host still exists.
    engine::Ref<XiaomiLogin> host = AddHost();
    EXPECT_EQ(host->GetSceneObject().Name(), "XiaomiLogin");
    ASSERT_EQ(Side().Calls().size(), 1u);
    EXPECT_EQ(Side().Calls()[0].javaClass, BRIDGE);
    EXPECT_EQ(Side().Calls()[0].method, "Init");
    EXPECT_THAT(Side().Calls()[0].args, ElementsAre(engine::android::JavaValue(*engine::android::CurrentActivity())));
    EXPECT_TRUE(host->bridge.has_value());

    // The new scene is empty, so a host found after the load must have been carried over.
    engine.Scenes().RegisterScene("Next", [](engine::Scene&) {});
    engine.Scenes().LoadScene("Next");
    Frame(2);
    ASSERT_NE(host.Get(), nullptr) << "kept across the load";
    Side().ClearCalls();
    PressBack();
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("setExitClickListener")) << "and still bound";
}

TEST_F(XiaomiLoginTest, TheExitListenerIsSetOncePerPressOfTheBackKeyHoweverLongItIsHeld) {
    AddHost();
    Side().ClearCalls();
    PressBack(5);
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("setExitClickListener")) << "a hold of five frames";
    Side().ClearCalls();
    for (int press = 0; press < 3; ++press)
        PressBack();
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("setExitClickListener", "setExitClickListener", "setExitClickListener"));
}

/// Without an activity, or when asking for one fails, the host binds nothing, says so, and calls nothing later.
class XiaomiLoginNoActivityTest : public XiaomiLoginTest, public ::testing::WithParamInterface<ActivityState> {};

TEST_P(XiaomiLoginNoActivityTest, NothingIsBoundOrCalled) {
    // Set before the host is added, because the host asks for the activity as soon as it wakes.
    Side().SetActivity(GetParam());
    engine::LogCapture log;
    XiaomiLogin& host = AddHost();
    EXPECT_FALSE(host.bridge.has_value());
    EXPECT_TRUE(log.Contains("Xiaomi Login", engine::LogLevel::WARNING));
    PressBack();
    // Calls the method directly as well, so the missing handle has to be handled in the method and
    // not just on the way from the back key.
    host.SetExitClickListener();
    EXPECT_THAT(Side().Calls(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AbsentOrFailing, XiaomiLoginNoActivityTest,
                         ::testing::Values(ActivityState::Absent, ActivityState::Throwing));

TEST_F(XiaomiLoginTest, AThrowingInitIsLoggedAndTheHandleStaysForTheExit) {
    Bridge(BRIDGE).FailWith("Init", "channel service missing");
    engine::LogCapture log;
    XiaomiLogin& host = AddHost();
    EXPECT_TRUE(log.Contains("Xiaomi Login Init Failed:channel service missing", engine::LogLevel::ERROR));
    // Init threw, but the handle must be there already, or the back key below would have nothing
    // to call.
    ASSERT_TRUE(host.bridge.has_value());
    Side().ClearCalls();
    PressBack();
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("setExitClickListener"));
}

TEST_F(XiaomiLoginTest, AThrowingExitListenerIsLoggedAndTheNextPressTriesAgain) {
    AddHost();
    Bridge(BRIDGE).FailWith("setExitClickListener", "dialog busy");
    engine::LogCapture log;
    PressBack();
    EXPECT_TRUE(log.Contains("Xiaomi Login setExitClickListener Failed:dialog busy", engine::LogLevel::ERROR));
    Bridge(BRIDGE).Heal("setExitClickListener");
    Side().ClearCalls();
    // The first press left its "Failed" line in the log, which would break the last check if it
    // stayed.
    log.Clear();
    PressBack();
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("setExitClickListener"));
    EXPECT_FALSE(log.Contains("Failed", engine::LogLevel::ERROR));
}

}  // namespace

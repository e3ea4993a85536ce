/*
 * Checks OppoLogin on a simulated Java side that records class, method and arguments of the calls
 * made to it. A start takes the current activity, keeps a handle to the bridge in a static member
 * and passes the app secret to Initialize. The back key and EnterLeisureSubject then go through
 * that handle, and without one they do nothing and stay silent. Failures are scripted by method
 * name before the call under test and must turn up in the log, though never with the secret in
 * them.
 */
#include "services/channels/oppo_login.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "services/channels/channel_settings.h"
#include "tests/services/channels/channel_fixture.h"

namespace {

using engine::android::ActivityState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view BRIDGE = OppoLogin::JAVA_CLASS;
// A known value lets the tests compare the argument the bridge receives and search the log for it.
constexpr const char* SECRET = "0123456789abcdef0123456789abcdef";

class OppoLoginTest : public test::ChannelTest {
protected:
    // The secret is stored here because the host hands it over during its start, so it must be set
    // before StartHost runs.
    explicit OppoLoginTest(bool installSdks = true) : ChannelTest(installSdks) {
        ChannelSettings::Instance().OppoAppSecret = SECRET;
    }

    /// A host that has woken and started.
    OppoLogin& StartHost() {
        OppoLogin& host = Create("OppoLogin").AddComponent<OppoLogin>();
        Frame();
        return host;
    }
};

TEST_F(OppoLoginTest, StartInitialisesTheBridgeWithTheActivityAndTheSecretAndTheHostIsKept) {
    engine::LogCapture log;
    OppoLogin& host = StartHost();
    ASSERT_EQ(Side().Calls().size(), 1u);
    const engine::android::JavaCall& call = Side().Calls()[0];
    EXPECT_EQ(call.javaClass, BRIDGE);
    EXPECT_EQ(call.method, "Initialize");
    // A fatal check, because the two lines below index the arguments and would read past the end
    // of a shorter list.
    ASSERT_EQ(call.args.size(), 2u);
    EXPECT_EQ(call.args[0], engine::android::JavaValue(*engine::android::CurrentActivity()));
    EXPECT_EQ(call.args[1], engine::android::JavaValue(std::string(SECRET)));
    EXPECT_TRUE(OppoLogin::bridge.has_value());
    // The host was created as an ordinary object, so finding it in the kept scene shows that it
    // moved there itself.
    EXPECT_EQ(&host.GetSceneObject().GetScene(), &engine.Scenes().KeptScene());
    EXPECT_FALSE(log.Contains(SECRET)) << "the secret is never logged";
}

// There is no once-per-process rule here: the second host initialises again although the first has
// already stored a handle.
TEST_F(OppoLoginTest, EveryStartBindsAndInitialisesAgain) {
    StartHost();
    StartHost();
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("Initialize", "Initialize"));
}

TEST_F(OppoLoginTest, TheBackKeyQuitsOncePerPressHoweverLongItIsHeld) {
    StartHost();
    Side().ClearCalls();
    // The key is down for six frames in a row, yet only the moment of pressing counts.
    PressBack(6);
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("QuitGame")) << "a hold of six frames";
    Side().ClearCalls();
    for (int press = 0; press < 3; ++press)
        PressBack();
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("QuitGame", "QuitGame", "QuitGame"));
}

TEST_F(OppoLoginTest, EnterLeisureSubjectOpensTheGamesPageThroughTheBridge) {
    StartHost();
    Side().ClearCalls();
    OppoLogin::EnterLeisureSubject();
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("EnterLeisureSubject"));
}

TEST_F(OppoLoginTest, BeforeAnyStartNothingIsCalledOrLogged) {
    engine::LogCapture log;
    OppoLogin::EnterLeisureSubject();
    // The component is disabled before a frame has run, so it does not start during the frames of
    // PressBack.
    Create("OppoLogin").AddComponent<OppoLogin>().SetEnabled(false);
    PressBack();
    EXPECT_THAT(Side().Calls(), IsEmpty());
    EXPECT_THAT(log.Entries(), IsEmpty());
}

enum class Unbound { NO_ACTIVITY, FAILING_ACTIVITY, NO_CLASS };

/// A start that fails before it has a handle.
class OppoLoginUnboundTest : public OppoLoginTest, public ::testing::WithParamInterface<Unbound> {
protected:
    // Whether the class exists is settled while the base is built, so NO_CLASS is decided in the
    // initialiser; GetParam is static and can be used that early. The other two cases build the
    // base with SDKs and then change the activity, still before the host starts.
    OppoLoginUnboundTest() : OppoLoginTest(GetParam() != Unbound::NO_CLASS) {
        if (GetParam() == Unbound::NO_ACTIVITY) Side().SetActivity(ActivityState::Absent);
        if (GetParam() == Unbound::FAILING_ACTIVITY) Side().SetActivity(ActivityState::Throwing);
    }
};

TEST_P(OppoLoginUnboundTest, AfterAStartThatMadeNoHandleNothingIsCalledOrLogged) {
    engine::LogCapture startLog;
    StartHost();
    EXPECT_FALSE(OppoLogin::bridge.has_value());
    EXPECT_FALSE(startLog.Entries().empty()) << "the start tells why it bound nothing";
    Side().ClearCalls();
    // A second capture, opened after the start, leaves out the start's own message, so it can be
    // expected to stay empty.
    engine::LogCapture log;
    OppoLogin::EnterLeisureSubject();
    PressBack();
    EXPECT_THAT(Side().Calls(), IsEmpty());
    EXPECT_THAT(log.Entries(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(NoActivityAFailingOneOrNoClass, OppoLoginUnboundTest,
                         ::testing::Values(Unbound::NO_ACTIVITY, Unbound::FAILING_ACTIVITY, Unbound::NO_CLASS));

TEST_F(OppoLoginTest, AThrowingInitializeIsLoggedWithoutTheSecretAndTheHandleStays) {
    // The secret is put into the exception's text on purpose, so the host has to mask it: "refused
    // 0123..." must be logged as "refused <appSecret>".
    Bridge(BRIDGE).FailWith("Initialize", fmt::format("account service refused {}", SECRET));
    engine::LogCapture log;
    StartHost();
    EXPECT_TRUE(
        log.Contains("Oppo Login Initialize Failed:account service refused <appSecret>", engine::LogLevel::ERROR))
        << (log.Entries().empty() ? "" : log.Entries().back().message);
    EXPECT_FALSE(log.Contains(SECRET));
    ASSERT_TRUE(OppoLogin::bridge.has_value()) << "whatever was stored stays stored";
    Side().ClearCalls();
    OppoLogin::EnterLeisureSubject();
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("EnterLeisureSubject"));
}

TEST_F(OppoLoginTest, AThrowingQuitOrGamesPageIsLoggedAndTheHostGoesOn) {
    StartHost();
    Bridge(BRIDGE).FailWith("QuitGame", "exit dialog missing");
    Bridge(BRIDGE).FailWith("EnterLeisureSubject", "no games page");
    engine::LogCapture log;
    PressBack();
    OppoLogin::EnterLeisureSubject();
    EXPECT_TRUE(log.Contains("Oppo Login QuitGame Failed:exit dialog missing", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("Oppo Login EnterLeisureSubject Failed:no games page", engine::LogLevel::ERROR));
    // Only QuitGame is healed, and the next press must reach it through the same handle without a
    // new start.
    Bridge(BRIDGE).Heal("QuitGame");
    Side().ClearCalls();
    PressBack();
    EXPECT_THAT(Methods(BRIDGE), ElementsAre("QuitGame"));
}

}  // namespace

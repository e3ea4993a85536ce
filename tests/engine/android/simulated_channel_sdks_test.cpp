/*
 * Exercises the simulated channel SDKs that SimulatedChannelSdks installs into an engine. Bridges
 * are called either directly or through a Java class handle, and must reject calls that do not
 * match their row, log argument types without values, and fail on request. The HYKB login SDK is
 * scripted first, then initialised with listeners, and its answers are observed through small
 * recording listeners that write into variables owned by the test.
 */
#include "engine/android/simulated_channel_sdks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/android/android_side.h"
#include "engine/android/hykb_login_sdk.h"
#include "engine/android/simulated_channel_bridge.h"
#include "engine/android/simulated_hykb_login_sdk.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace engine::android;

class SimulatedChannelSdksTest : public test::EngineTest {
protected:
    SimulatedChannelSdksTest() { SimulatedChannelSdks::Install(engine); }

    SimulatedHykbLoginSdk& Hykb() { return *SimulatedChannelSdks::Hykb(engine); }
};

/// Calls that do not match the bridge's row fail as the phone's would.
struct BadCall {
    const char* method;
    std::vector<JavaValue> args;
    const char* why;
};

// Joins the engine fixture with a BadCall parameter, so every bad call meets freshly installed
// SDKs.
class SimulatedChannelBridgeTest : public SimulatedChannelSdksTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(SimulatedChannelBridgeTest, ACallThatDoesNotMatchTheRowThrows) {
    SimulatedChannelBridge& bridge = *SimulatedChannelSdks::Bridge(engine, SimulatedChannelSdks::OPPO_ACCOUNT);
    try {
        bridge.CallStatic(GetParam().method, GetParam().args);
        FAIL() << "answered " << GetParam().method;
    } catch (const AndroidJavaException& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().why));
    }
}

// The cases cover an unknown method name, a call with its leading object left out, and an argument
// given to a method that takes none. For the last two the message must list both the expected and
// the given types.
INSTANTIATE_TEST_SUITE_P(
    OppoAccount, SimulatedChannelBridgeTest,
    ::testing::Values(BadCall{"Login", {}, "has no method Login"},
                      BadCall{"Initialize", {std::string("secret")}, "takes (Object, String), was given (String)"},
                      BadCall{"QuitGame", {true}, "takes (), was given (boolean)"}));

TEST_F(SimulatedChannelSdksTest, BridgeCallsAreLoggedWithTheirTypesOnlyAndAFailedMethodThrowsUntilHealed) {
    AndroidJavaClass oppo{std::string(SimulatedChannelSdks::OPPO_ACCOUNT)};
    // The capture has to exist before the call whose log line it should hear.
    engine::LogCapture log;
    oppo.CallStatic("Initialize", *CurrentActivity(), std::string("0123456789abcdef0123456789abcdef"));
    EXPECT_TRUE(log.Contains("Initialize(Object, String)", engine::LogLevel::INFO));
    // The second argument may appear in the log as its type, String, but never as its value.
    EXPECT_FALSE(log.Contains("0123456789abcdef"));

    SimulatedChannelBridge& xiaomi = *SimulatedChannelSdks::Bridge(engine, SimulatedChannelSdks::XIAOMI);
    // The failure is tied to this one method name and lasts until Heal is called with the same
    // name.
    xiaomi.FailWith("setExitClickListener", "busy");
    AndroidJavaClass handle{std::string(SimulatedChannelSdks::XIAOMI)};
    EXPECT_THROW(handle.CallStatic("setExitClickListener"), AndroidJavaException);
    xiaomi.Heal("setExitClickListener");
    EXPECT_NO_THROW(handle.CallStatic("setExitClickListener"));
}

// Writes both results into one list as text, so a failure with code 7 and message "bad id" reads
// "7 bad id".
class RecordingInit final : public HykbInitListener {
public:
    explicit RecordingInit(std::vector<std::string>& heard) : m_heard(heard) {}
    void OnInitSucceed() override { m_heard.push_back("init ok"); }
    void OnInitFailed(int code, const std::string& message) override {
        m_heard.push_back(std::to_string(code) + " " + message);
    }

private:
    std::vector<std::string>& m_heard;  // the test's, which outlives the SDK's listeners
};

// Keeps only the id of the thread that delivered the latest failure; the optional stays empty
// until one arrives.
class RecordingAntiAddiction final : public HykbAntiAddictionListener {
public:
    explicit RecordingAntiAddiction(std::optional<std::thread::id>& thread) : m_thread(thread) {}
    void OnSucceed(const HykbUser&) override {}
    void OnFailed(int, const std::string&) override { m_thread = std::this_thread::get_id(); }

private:
    std::optional<std::thread::id>& m_thread;  // the test's
};

TEST_F(SimulatedChannelSdksTest, TheHykbSdkIsFoundAsTheEnginesAndAnswersItsListenersNextFrame) {
    ASSERT_EQ(HykbLoginSdk::Current(), &Hykb());
    std::vector<std::string> heard;
    std::optional<std::thread::id> thread;
    // The outcome is scripted before Init, which is the call that uses it.
    Hykb().ScriptInit(SimulatedHykbLoginSdk::Failure{7, "bad id"});
    // The SDK takes ownership of the listeners, so the test keeps no pointer to them and sees
    // their work only through `heard` and `thread`. The third listener is left null.
    HykbLoginSdk::Current()->Init(
        "61743", HykbLoginSdk::ORIENTATION_LANDSCAPE,
        {std::make_unique<RecordingAntiAddiction>(thread), std::make_unique<RecordingInit>(heard), nullptr});
    EXPECT_TRUE(heard.empty()) << "never from inside the call";
    Step();
    EXPECT_THAT(heard, ElementsAre("7 bad id"));

    // The listener given to Init is used even though that initialisation failed. Its result is
    // read right after the call, so delivery on the other thread must be over by the time the call
    // returns.
    Hykb().FailAntiAddiction(2003, "time is up", SimulatedHykbLoginSdk::Thread::OTHER);
    ASSERT_TRUE(thread.has_value());
    EXPECT_NE(*thread, std::this_thread::get_id());
    Hykb().FailAntiAddiction(2003, "time is up", SimulatedHykbLoginSdk::Thread::CALLER);
    EXPECT_EQ(*thread, std::this_thread::get_id());
}

TEST_F(SimulatedChannelSdksTest, HykbLoginLogoutAndSwitchNeedAnInitialisation) {
    EXPECT_THROW(Hykb().Login(), std::runtime_error);
    EXPECT_THROW(Hykb().Logout(), std::runtime_error);
    EXPECT_THROW(Hykb().SwitchAccount(), std::runtime_error);
    // Unlike the three calls above, asking for the user without an initialisation does not throw;
    // it answers that there is none.
    EXPECT_FALSE(Hykb().GetUser().has_value());
    // Calls are recorded in order even when they throw.
    EXPECT_THAT(Hykb().Calls(), ElementsAre("Login", "Logout", "SwitchAccount", "GetUser"));
}

}  // namespace

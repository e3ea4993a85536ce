/*
 * Runs HYKBChannel against a simulated login SDK and checks the calls it makes, the lines it logs
 * and the quit prompt it raises. A typical test starts a host, scripts or breaks the SDK, calls
 * the host, and runs a frame so that the SDK's answer arrives. The simulation also records the
 * GetUser calls that a test makes itself, so the order of calls and clears matters. Anti-addiction
 * failures are sent from another thread and may take effect only in a later frame, on the main
 * thread. The last group draws the prompt over the menu for screenshots.
 */
#include "services/channels/hykb_channel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "core/framework/current_settings.h"
#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "scenes/startup/hykb_quit_prompt_view.h"
#include "services/channels/channel_settings.h"
#include "services/channels/hykb_quit_prompt.h"
#include "tests/services/channels/channel_fixture.h"
#include "tests/ui/menus/menu_fixture.h"
#include "tests/ui/menus/scene_names.h"

namespace {

using engine::android::HykbUser;
using ::testing::ElementsAre;
using Sdk = engine::android::SimulatedHykbLoginSdk;

// The tests send this text through the SDK and compare the dialog with the same constant, which
// shows that the message is passed on unchanged.
constexpr const char* TIME_UP = "您今日的游戏时间已用完，请注意休息";

// Level and whole message must both match, so a longer line that merely includes the text is not
// counted. The number also reveals a line logged twice, which a yes-or-no search would hide.
int CountLines(const engine::LogCapture& log, engine::LogLevel level, std::string_view text) {
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(), [&](const engine::LogEntry& e) {
        return e.level == level && e.message == text;
    }));
}

// Gives null when no such object exists, and the tests use that to show that the prompt is not up.
engine::SceneObject* Find(std::string_view name) {
    return engine::SceneManager::Get().Find(name);
}

class HykbChannelTest : public test::ChannelTest {
protected:
    explicit HykbChannelTest(bool installSdk = true) : ChannelTest(installSdk) {}

    /// A host that has started, the SDK's answer to its initialisation delivered.
    HYKBChannel& StartHost() {
        // Each call adds another object with its own host, so calling this twice in one test gives
        // a second start in the same process.
        HYKBChannel& host = Create("HYKBChannel").AddComponent<HYKBChannel>();
        Frame(2);
        return host;
    }
    // True as soon as either the application has quit or the engine has been asked to, so
    // expecting false rules out both.
    bool Quit() const { return engine::Application::Current().HasQuit() || engine.QuitRequested(); }
};

TEST_F(HykbChannelTest, StartInitialisesTheSdkWithTheGameIdLandscapeAndLogsTheSuccessAsInformation) {
    engine::LogCapture log;
    StartHost();
    EXPECT_THAT(Hykb().Calls(), ElementsAre("Init 61743 0"));
    EXPECT_EQ(CountLines(log, engine::LogLevel::INFO, "hykb登录SDK:初始化成功"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 0);
}

TEST_F(HykbChannelTest, TheSdkIsInitialisedOncePerProcessHoweverOftenTheHostsSceneLoads) {
    // The callback runs for each load, so every load builds a new host with a start of its own.
    engine.Scenes().RegisterScene("Channel", [](engine::Scene& channelScene) {
        channelScene.CreateObject("HYKBChannel").AddComponent<HYKBChannel>();
    });
    for (int load = 0; load < 2; ++load) {
        engine.Scenes().LoadScene("Channel");
        Frame(2);
        // Shows that the host really exists after each load. Otherwise a single "Init" could
        // simply mean that the second host was never made.
        ASSERT_NE(engine.Scenes().FindObjectOfType<HYKBChannel>(), nullptr);
    }
    EXPECT_THAT(Hykb().Calls(), ElementsAre("Init 61743 0"));
    EXPECT_EQ(test::ObjectsNamed(HykbQuitPrompt::NAME), 1);
}

TEST_F(HykbChannelTest, DoLoginStartsTheSdksLoginOnlyWhenNobodyIsLoggedIn) {
    HYKBChannel& host = StartHost();
    Hykb().ClearCalls();
    host.DoLogin();
    // The login's answer arrives during this frame; before it there is no user to find.
    Frame();
    EXPECT_THAT(Hykb().Calls(), ElementsAre("GetUser", "Login"));
    ASSERT_TRUE(Hykb().GetUser().has_value());
    // The check above called GetUser itself, and that call must not be counted with the host's.
    Hykb().ClearCalls();
    host.DoLogin();
    EXPECT_THAT(Hykb().Calls(), ElementsAre("GetUser")) << "a user is logged in";
}

TEST_F(HykbChannelTest, LogoutSwitchAndGetUserReachTheSdkAndGetUserChangesNothing) {
    HYKBChannel& host = StartHost();
    const HykbUser ada{"7", "Ada", "secret-token"};
    Hykb().SetUser(ada);
    Hykb().ScriptLogin(HykbUser{"8", "Grace", "other-token"});
    Hykb().ClearCalls();
    host.GetUser();
    EXPECT_EQ(Hykb().GetUser()->userId, "7");
    host.DoSwitchAccount();
    Frame();
    EXPECT_EQ(Hykb().GetUser()->userId, "8");
    host.Logout();
    EXPECT_FALSE(Hykb().GetUser().has_value());
    // Three of the four GetUser entries come from the checks above. In order: the host's GetUser,
    // the check for "7", SwitchAccount, the check for "8", Logout, and the check that no user is
    // left.
    EXPECT_THAT(Hykb().Calls(), ElementsAre("GetUser", "GetUser", "SwitchAccount", "GetUser", "Logout", "GetUser"));
}

TEST_F(HykbChannelTest, InitAndLoginFailuresAreLoggedAsErrorsWithTheirTexts) {
    // Both scripts are set before the host starts, because the start itself makes the
    // initialisation call.
    Hykb().ScriptInit(Sdk::Failure{1002, "游戏ID错误"});
    Hykb().ScriptLogin(Sdk::Failure{-2, "用户取消登录"});
    engine::LogCapture log;
    HYKBChannel& host = StartHost();
    host.DoLogin();
    host.DoSwitchAccount();
    Frame();
    EXPECT_EQ(CountLines(log, engine::LogLevel::ERROR, "hykb登录SDK初始化失败游戏ID错误"), 1);
    // The count is 2 because DoLogin and DoSwitchAccount both end in the one scripted login
    // failure.
    EXPECT_EQ(CountLines(log, engine::LogLevel::ERROR, "hykb登录失败:code:-2 -message:用户取消登录"), 2);
    EXPECT_FALSE(log.Contains("初始化成功"));
}

// One guarded call: the SDK operation to break, the name expected in the log line, and the host
// method that leads there. The method is kept as a callable so that the test can run it twice,
// once broken and once healed.
struct ThrowingCase {
    Sdk::Operation operation;
    const char* call;
    std::function<void(HYKBChannel&)> run;
};

void PrintTo(const ThrowingCase& throwing, std::ostream* out) {
    *out << throwing.call;
}

/// Every call into the SDK is guarded: its failure is logged with the call's name and the host goes on.
class HykbChannelThrowingTest : public HykbChannelTest, public ::testing::WithParamInterface<ThrowingCase> {};

TEST_P(HykbChannelThrowingTest, AThrowingCallIsLoggedAndTheHostStaysUsable) {
    HYKBChannel& host = StartHost();
    // The failure is set after the start, so the host under test has been initialised normally.
    Hykb().FailWith(GetParam().operation, "sdk service died");
    engine::LogCapture log;
    GetParam().run(host);
    // The text begins with the fixed words "Hykb Login", followed by the call's name. The Login
    // case therefore expects "Hykb Login Login Failed:sdk service died".
    EXPECT_TRUE(
        log.Contains(fmt::format("Hykb Login {} Failed:sdk service died", GetParam().call), engine::LogLevel::ERROR))
        << GetParam().call;
    Hykb().Heal(GetParam().operation);
    // The first run left its error in the log, and the count of zero below must cover the second
    // run alone.
    log.Clear();
    GetParam().run(host);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCall, HykbChannelThrowingTest,
    ::testing::Values(ThrowingCase{Sdk::Operation::GET_USER, "GetUser", [](HYKBChannel& host) { host.GetUser(); }},
                      ThrowingCase{Sdk::Operation::LOGIN, "Login", [](HYKBChannel& host) { host.DoLogin(); }},
                      ThrowingCase{Sdk::Operation::LOGOUT, "Logout", [](HYKBChannel& host) { host.Logout(); }},
                      ThrowingCase{Sdk::Operation::SWITCH_ACCOUNT, "SwitchAccount",
                                   [](HYKBChannel& host) { host.DoSwitchAccount(); }}));

TEST_F(HykbChannelTest, AThrowingInitIsLoggedAndTriedAgainAtTheNextStart) {
    Hykb().FailWith(Sdk::Operation::INIT, "sdk service died");
    engine::LogCapture log;
    StartHost();
    EXPECT_TRUE(log.Contains("Hykb Login Init Failed:sdk service died", engine::LogLevel::ERROR));
    EXPECT_FALSE(Hykb().IsInitialized());
    Hykb().Heal(Sdk::Operation::INIT);
    // Only a successful initialisation ends the attempts. The first one threw, so this new host
    // tries again, and the record holds both "Init" calls, the thrown one included.
    StartHost();
    EXPECT_TRUE(Hykb().IsInitialized());
    EXPECT_THAT(Hykb().Calls(), ElementsAre("Init 61743 0", "Init 61743 0"));
}

class HykbChannelWithoutSdkTest : public HykbChannelTest {
protected:
    // Passing false leaves the simulated SDK out, so the test below judges by the log and not by
    // recorded calls.
    HykbChannelWithoutSdkTest() : HykbChannelTest(false) {}
};

TEST_F(HykbChannelWithoutSdkTest, ABuildWithoutTheSdkLogsEveryCallItCannotMake) {
    engine::LogCapture log;
    HYKBChannel& host = StartHost();
    host.DoLogin();
    EXPECT_TRUE(log.Contains("Hykb Login Init Failed:the build has no Hykb login SDK", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("Hykb Login Login Failed:the build has no Hykb login SDK", engine::LogLevel::ERROR));
}

/// The anti-addiction check's two codes that end the game, sent from a thread of the SDK's own.
class HykbQuitTest : public HykbChannelTest, public ::testing::WithParamInterface<int> {
protected:
    // The quit listener goes in first so that no quit can be missed. No frame follows the failure,
    // so each test begins with the code sent but not yet acted on.
    HykbQuitTest() {
        m_listener = engine::Application::Current().OnQuit.Add([this] { quitThread = std::this_thread::get_id(); });
        StartHost();
        Hykb().FailAntiAddiction(GetParam(), TIME_UP, Sdk::Thread::OTHER);
    }
    // The engine tells its end when it goes, after this fixture's members.
    ~HykbQuitTest() override { engine::Application::Current().OnQuit.Remove(m_listener); }

    // Empty until the application quits. An empty optional equals no thread id, so comparing it
    // with the main thread's id also fails when no quit came.
    std::optional<std::thread::id> quitThread;

private:
    engine::EventToken m_listener;
};

TEST_P(HykbQuitTest, TheListenerOnlyQueuesAndTheNextFrameShowsTheSdksMessage) {
    EXPECT_FALSE(Quit()) << "nothing happens on the SDK's thread";
    EXPECT_EQ(Find(HykbQuitPrompt::OK_BUTTON), nullptr);
    Frame();
    ASSERT_NE(Find(HykbQuitPrompt::OK_BUTTON), nullptr);
    engine::SceneObject* message = Find("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::ui::Text>()->GetText(), TIME_UP);
    EXPECT_FALSE(Quit()) << "the player reads it first";
    Press(HykbQuitPrompt::OK_BUTTON);
    // Both signs of a quit are checked one by one, since Quit() would be satisfied with either.
    EXPECT_TRUE(engine::Application::Current().HasQuit());
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(quitThread, std::this_thread::get_id()) << "on the main thread";
}

TEST_P(HykbQuitTest, TheQuitComesByItselfAfterTheDelayInRealSecondsEvenWhileTheGameStandsStill) {
    Frame();
    // Scaled time stands still from here on, so a countdown that used it would never run out. The
    // prompt is already up, thanks to the frame before.
    engine::Time::setTimeScale(0.0f);
    const int frames = static_cast<int>(HykbQuitPrompt::QUIT_DELAY_SECONDS / FRAME);
    // Stops six frames short of the delay; the 12 frames after the check end six frames past it.
    // That margin absorbs the fraction lost in the cast and small differences in when the
    // countdown begins.
    Frame(frames - 6);
    EXPECT_FALSE(Quit());
    Frame(12);
    EXPECT_TRUE(engine::Application::Current().HasQuit());
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(quitThread, std::this_thread::get_id());
}

TEST_P(HykbQuitTest, ASecondQuitWhileThePromptIsUpShowsNoSecondDialog) {
    Frame();
    // The constructor's failure has put the prompt up already, so this is the second one to
    // arrive.
    Hykb().FailAntiAddiction(GetParam(), TIME_UP, Sdk::Thread::OTHER);
    Frame();
    EXPECT_EQ(test::ObjectsNamed(HykbQuitPrompt::OK_BUTTON), 1);
}

INSTANTIATE_TEST_SUITE_P(Codes2003And2005, HykbQuitTest, ::testing::Values(2003, 2005));

TEST_F(HykbChannelTest, AnotherAntiAddictionCodeIsLoggedOnceAsInformationAndPlayGoesOn) {
    StartHost();
    engine::LogCapture log;
    // 2004 lies between the two codes that quit, 2003 and 2005, so a host that tested for a range
    // would fail here.
    Hykb().FailAntiAddiction(2004, "实名认证未完成", Sdk::Thread::OTHER);
    EXPECT_TRUE(log.Entries().empty()) << "nothing is logged on the SDK's thread";
    // Three frames, and still a count of one, show that the queued message is handled once and not
    // again in each frame.
    Frame(3);
    EXPECT_EQ(CountLines(log, engine::LogLevel::INFO, "hykb防成谜SDK登录失败：实名认证未完成"), 1);
    EXPECT_EQ(Find(HykbQuitPrompt::OK_BUTTON), nullptr);
    // Runs ten frames past the quit delay, so a countdown started without a visible prompt would
    // be noticed.
    Frame(static_cast<int>(HykbQuitPrompt::QUIT_DELAY_SECONDS / FRAME) + 10);
    EXPECT_FALSE(Quit());
}

/// The prompt over the menu, where the game box's build shows it, in both languages.
class HykbQuitPromptScreenshotTest : public test::MenuTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The SDK, the prompt's template and the host are all in place before the test opens the menu,
    // because the menu brings the host with it.
    HykbQuitPromptScreenshotTest() : MenuTest(GetParam()) {
        engine::android::SimulatedChannelSdks::Install(engine);
        HykbQuitPromptView::Register(engine.Templates());
        ChannelSettings::Instance().Host = ChannelHost::HYKB;
        CurrentSettings& settings =
            engine.Scenes().KeptScene().CreateObject("CurrentSettings").AddComponent<CurrentSettings>();
        Step();
        settings.UpdateLanguage(GetParam());
    }
};

TEST_P(HykbQuitPromptScreenshotTest, ThePromptOverTheMenu) {
    OpenMenu();
    ASSERT_NE(engine.Scenes().FindObjectOfType<HYKBChannel>(), nullptr) << "the menu carries the host";
    // This fixture derives from MenuTest and not from ChannelTest, so it reaches the simulated SDK
    // through the static accessor.
    engine::android::SimulatedChannelSdks::Hykb(engine)->FailAntiAddiction(2003, TIME_UP, Sdk::Thread::OTHER);
    Step();
    ASSERT_NE(Find(HykbQuitPrompt::OK_BUTTON), nullptr);
    // The language is part of the picture's name, which keeps the two runs from overwriting each
    // other.
    StepAndScreenshot(std::string("hykb_quit_prompt_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, HykbQuitPromptScreenshotTest, ::testing::Values("en", "zh-CN"));

}  // namespace

/*
 * Exercises the life of the voice host: set-up on waking, Init, entering and leaving a room, and
 * the stop on destruction. Each test sets the simulated SDK's replies first, then reads back its
 * list of calls, its audio switches and the log. Starting and stopping the context give their
 * codes at once, while a room entry is answered through a later poll, which the host makes only
 * once isInit is true. The static ins refers to the one live host, so tests that need several in
 * turn destroy one before adding the next.
 */
#include "services/voice/gme_sdk_host.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/io/persistent_data.h"
#include "services/voice/voice_settings.h"
#include "tests/services/voice/gme_sdk_host_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Operation = engine::SimulatedVoiceSdk::Operation;
using Sdk = engine::SimulatedVoiceSdk;

using GMESDKHostTest = test::GMESDKHostTest;

TEST_F(GMESDKHostTest, WakingSetsTheSdkUpOnceKeepsTheHostAcrossLoadsAndStartsNoContext) {
    GMESDKHost& host = AddHost();
    EXPECT_TRUE(host.hasRun);
    EXPECT_EQ(GMESDKHost::ins.Get(), &host);
    EXPECT_EQ(&host.GetSceneObject().GetScene(), &engine.Scenes().KeptScene());
    EXPECT_THAT(sdk.Calls(), ElementsAre("SetLogFolder(" + folder.string() + ")",
                                         fmt::format("SetAppVersion({})", engine::Application::Version())));
    // Waking has already run this, and hasRun turns a repeat into nothing, so the SDK's list stays
    // at the two set-up calls.
    host.Run();
    Step(3);
    EXPECT_EQ(sdk.Calls().size(), 2u) << "once per host, and nothing more until Init";
    EXPECT_EQ(sdk.Polls(), 0);
    EXPECT_FALSE(host.isInit);
}

TEST_F(GMESDKHostTest, InitStartsTheContextAuthenticatesVoiceMessagesAndLogsThePermission) {
    GMESDKHost& host = AddHost();
    sdk.ClearCalls();
    sdk.SetReplies({.micPermission = 2});
    engine::LogCapture log;
    host.Init("u1");
    EXPECT_TRUE(host.isInit);
    // The calls are matched in order: the context starts first, then the message authorisation is
    // made and applied, and the permission is read last. The permission code is only logged, so a
    // 2 does not make Init fail.
    EXPECT_THAT(sdk.Calls(), ElementsAre("StartContext(1400000000, u1)", "GenerateAuthBuffer(1400000000, , u1)",
                                         testing::StartsWith("ApplyMessageAuthBuffer("), "CheckMicPermission()"));
    EXPECT_TRUE(log.Contains("Check permission Code is 2"));
    Step();
    EXPECT_EQ(sdk.Polls(), 1) << "polled each frame once initialised";
}

TEST_F(GMESDKHostTest, ASecondInitIsRefusedAndChangesNothing) {
    GMESDKHost& host = AddInitialisedHost();
    engine::LogCapture log;
    // Another user id does not switch the running context over to that user.
    host.Init("u2");
    EXPECT_TRUE(log.Contains("already initialized"));
    EXPECT_THAT(sdk.Calls(), IsEmpty());
    EXPECT_TRUE(host.isInit);
}

TEST_F(GMESDKHostTest, AFailedInitIsLoggedWithItsCodeAndNothingIsPolled) {
    GMESDKHost& host = AddHost();
    sdk.ClearCalls();
    // Any code but 0 ends Init at this call: no authorisation follows, and isInit stays false,
    // which also keeps later frames from polling.
    sdk.SetReplies({.startContext = 7001});
    engine::LogCapture log;
    host.Init("u1");
    EXPECT_TRUE(log.Contains("Init Failed 7001", engine::LogLevel::ERROR));
    EXPECT_FALSE(host.isInit);
    EXPECT_THAT(sdk.Calls(), ElementsAre("StartContext(1400000000, u1)"));
    Step(3);
    EXPECT_EQ(sdk.Polls(), 0);
}

TEST_F(GMESDKHostTest, TheRoomEntryTurnsMicrophoneAndSpeakerOnOnlyWhenItSucceededWithPermission) {
    // One room entry: the code its answer carries, the microphone permission the SDK reports, and
    // whether all four audio switches end up on.
    struct Case {
        int entry;
        int permission;
        bool switchedOn;
        const char* logged;
    };
    // The second row is in the room but stays silent for want of permission; the third has the
    // permission but no room.
    const std::vector<Case> cases = {
        {0, engine::VoiceSdk::MIC_GRANTED, true, "GME OnEnterRoomComplete0_"},
        {0, 1, false, "GME OnEnterRoomComplete0_"},
        {7006, engine::VoiceSdk::MIC_GRANTED, false, "GME OnEnterRoomComplete7006_simulated room entry failed"},
    };
    for (const Case& c : cases) {
        GMESDKHost& host = AddHost();
        sdk.SetReplies({.micPermission = c.permission});
        sdk.Script(Operation::ENTER_ROOM, {.code = c.entry});
        engine::LogCapture log;
        // Init is not called beforehand: EnterRoom starts the context itself when the host has
        // none yet.
        host.EnterRoom("r1", "u1");
        EXPECT_TRUE(log.Contains("GMESDK  enter room  roomID:r1 userId:u1"));
        EXPECT_THAT(CallsOf("EnterRoom"), ElementsAre(testing::StartsWith("EnterRoom(r1, 2, ")))
            << "room type 2 and the room's buffer";
        EXPECT_FALSE(sdk.Audio().captureDevice) << "nothing before the entry is told";
        Step();
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        const Sdk::AudioSwitches& audio = sdk.Audio();
        EXPECT_EQ(audio.captureDevice && audio.audioSend && audio.playDevice && audio.audioReceive, c.switchedOn)
            << c.entry << " " << c.permission;
        // When false is expected, the check above passes as soon as one switch is off. This one
        // then needs all four off, so a half-switched state fails.
        EXPECT_EQ(audio.captureDevice || audio.audioSend || audio.playDevice || audio.audioReceive, c.switchedOn);
        EXPECT_EQ(host.IsRoomEntered(), c.entry == 0);
        engine::DestroyImmediate(host.GetSceneObject());
        sdk.ClearCalls();
    }
}

TEST_F(GMESDKHostTest, EnterRoomWithAnEmptyIdOrBeforeWakingOnlyLogs) {
    engine::SceneObject& asleep = Create("GMESDKHost");
    // The object is made inactive before the host is added; the other way round the host would
    // wake on being added.
    asleep.SetActive(false);
    GMESDKHost& sleeping = asleep.AddComponent<GMESDKHost>();
    engine::LogCapture log;
    sleeping.EnterRoom("r1", "u1");
    EXPECT_TRUE(log.Contains("GMESDK  enter room  roomID:r1 userId:u1"));
    EXPECT_THAT(sdk.Calls(), IsEmpty()) << "a host that has not woken";
    engine::DestroyImmediate(asleep);

    GMESDKHost& host = AddHost();
    sdk.ClearCalls();
    // The request is logged before the id is checked, so the line appears even though the call
    // goes no further. The check also comes before the implicit Init, which is why isInit stays
    // false.
    host.EnterRoom("", "u1");
    EXPECT_TRUE(log.Contains("GMESDK  enter room  roomID: userId:u1"));
    EXPECT_THAT(sdk.Calls(), IsEmpty()) << "an empty room id";
    EXPECT_FALSE(host.isInit);
}

TEST_F(GMESDKHostTest, NoRoomIsEnteredWhenTheContextCannotStart) {
    GMESDKHost& host = AddHost();
    sdk.SetReplies({.startContext = 7001});
    engine::LogCapture log;
    // The failed start inside EnterRoom ends it before the room's own authorisation buffer is
    // made.
    host.EnterRoom("r1", "u1");
    EXPECT_TRUE(log.Contains("Init Failed 7001"));
    EXPECT_THAT(CallsOf("EnterRoom"), IsEmpty());
    EXPECT_THAT(CallsOf("GenerateAuthBuffer"), IsEmpty());
}

TEST_F(GMESDKHostTest, ExitRoomLeavesOnlyARoomItIsInButAlwaysSwitchesMicrophoneAndSpeakerOff) {
    GMESDKHost& host = AddInitialisedHost();
    host.ExitRoom();
    EXPECT_THAT(CallsOf("ExitRoom"), IsEmpty()) << "outside a room";
    // The host asks the SDK whether it is in a room, gets a no and skips the exit call, yet still
    // turns all four switches off.
    EXPECT_THAT(sdk.Calls(), ElementsAre("IsRoomEntered()", "EnableCaptureDevice(off)", "EnableAudioSend(off)",
                                         "EnablePlayDevice(off)", "EnableAudioReceive(off)"));

    host.EnterRoom("r1", USER);
    Step();
    ASSERT_TRUE(sdk.Audio().captureDevice);
    // Even when the SDK refuses the exit, the switches must go off, or the microphone would stay
    // open after the player asked to leave.
    sdk.SetReplies({.exitRoom = 1234});
    engine::LogCapture log;
    host.ExitRoom();
    EXPECT_TRUE(log.Contains("ExitRoom Failed 1234", engine::LogLevel::ERROR));
    EXPECT_FALSE(sdk.Audio().captureDevice || sdk.Audio().audioSend || sdk.Audio().playDevice ||
                 sdk.Audio().audioReceive);
}

TEST_F(GMESDKHostTest, TheRoomOperationsPassStraightToTheSdk) {
    GMESDKHost& host = AddInitialisedHost();
    // The two levels differ so that a getter reading the wrong one of them fails.
    sdk.SetReplies({.micLevel = 40, .messageMicLevel = 25});
    EXPECT_EQ(host.GetMicLevel(), 40);
    EXPECT_EQ(host.GetPttMicLevel(), 25);
    host.AddAudioBlackList("noisy");
    host.AddAudioBlackList("rude");
    host.RemoveAudioBlackList("noisy");
    EXPECT_THAT(sdk.BlockList(), ElementsAre("rude"));
    host.EnableSpeaker(true);
    EXPECT_TRUE(sdk.Audio().playDevice && sdk.Audio().audioReceive);
    EXPECT_FALSE(sdk.Audio().captureDevice || sdk.Audio().audioSend) << "the speaker alone";
}

TEST_F(GMESDKHostTest, DestroyingTheHostStopsTheContextItStarted) {
    GMESDKHost& host = AddInitialisedHost();
    engine::DestroyImmediate(host.GetSceneObject());
    EXPECT_THAT(sdk.Calls(), ElementsAre("StopContext()"));
    EXPECT_FALSE(sdk.IsContextStarted());
    EXPECT_EQ(GMESDKHost::ins.Get(), nullptr);
}

TEST_F(GMESDKHostTest, DestroyingAHostThatNeverStartedLogsNotInitializedAndAFailedStopItsCode) {
    GMESDKHost& idle = AddHost();
    engine::LogCapture log;
    engine::DestroyImmediate(idle.GetSceneObject());
    EXPECT_TRUE(log.Contains("not initialized"));
    // With no context started there is nothing to stop, so destruction logs and leaves the SDK
    // alone.
    EXPECT_THAT(CallsOf("StopContext"), IsEmpty());

    GMESDKHost& host = AddInitialisedHost();
    sdk.SetReplies({.stopContext = 1301});
    // Uninit is called directly here, so the host is still there for isInit to be read after the
    // failed stop.
    host.Uninit();
    EXPECT_TRUE(log.Contains("UnInit Failed 1301", engine::LogLevel::ERROR));
    EXPECT_TRUE(host.isInit) << "a failed stop keeps the context";
}

TEST_F(GMESDKHostTest, AnAppIdThatIsNotTenDigitsWithinASigned32BitIntIsRefusedAtCreation) {
    // An application id and whether the host accepts it.
    struct Case {
        const char* appId;
        bool accepted;
    };
    // Length alone does not decide. 2147483647 is the largest signed 32-bit value and passes,
    // while 2147483648 is one more and fails, though both have ten digits. "-140000000" has ten
    // characters but only nine digits.
    const std::vector<Case> cases = {
        {"1400000000", true},  {"2147483647", true}, {"2147483648", false}, {"9999999999", false},
        {"14000000a0", false}, {"140000000", false}, {"-140000000", false}, {"", false},
    };
    for (const Case& c : cases) {
        // The id is checked while the host is being added, so both the setting and the log capture
        // have to be in place before AddHost.
        VoiceSettings::Instance().AppId = c.appId;
        engine::LogCapture log;
        GMESDKHost& host = AddHost();
        EXPECT_EQ(log.Contains("the AppId is not 10 digits", engine::LogLevel::ERROR), !c.accepted) << c.appId;
        sdk.ClearCalls();
        host.EnterRoom("r1", USER);
        // A refused id still leaves a host that can be called, but its room entry stops before the
        // SDK is asked to start a context.
        EXPECT_EQ(CallsOf("StartContext").size(), c.accepted ? 1u : 0u) << c.appId;
        EXPECT_EQ(CallsOf("EnterRoom").size(), c.accepted ? 1u : 0u) << c.appId;
        engine::DestroyImmediate(host.GetSceneObject());
    }
}

TEST_F(GMESDKHostTest, TheApplicationKeyIsNeverLogged) {
    // Opened before the host exists, the capture covers waking, Init, the room entry and the stop
    // on destruction.
    engine::LogCapture log;
    GMESDKHost& host = AddHost();
    host.EnterRoom("r1", USER);
    Step();
    engine::DestroyImmediate(host.GetSceneObject());
    const std::string& key = VoiceSettings::Instance().AppKey;
    // With no entries the loop below would check nothing and still pass.
    ASSERT_FALSE(log.Entries().empty());
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
}

TEST_F(GMESDKHostTest, TheFirstHostWinsAndASecondDestroysItselfLeavingTheFirstLive) {
    GMESDKHost& first = AddHost();
    first.Init(USER);
    sdk.ClearCalls();
    engine::LogCapture log;
    engine::SceneObject& other = Create("SecondHost");
    // The returned reference is not kept, because the new host is already destroyed when the call
    // returns.
    other.AddComponent<GMESDKHost>();
    EXPECT_EQ(other.GetComponent<GMESDKHost>(), nullptr) << "the second host destroyed itself";
    EXPECT_TRUE(log.Contains("a host is live on GMESDKHost already", engine::LogLevel::WARNING));
    EXPECT_EQ(GMESDKHost::ins.Get(), &first);
    EXPECT_THAT(sdk.Calls(), IsEmpty()) << "no set-up and no Uninit by the loser";
    EXPECT_TRUE(sdk.IsContextStarted());
    // One poll for one step shows that a single host is still driving the SDK.
    Step();
    EXPECT_EQ(sdk.Polls(), 1);
    engine::DestroyImmediate(first.GetSceneObject());
    EXPECT_THAT(sdk.Calls(), ElementsAre("StopContext()"));
}

using GMESDKHostWithoutSdkTest = test::EngineTest;

TEST_F(GMESDKHostWithoutSdkTest, AHostOnAPlatformWithoutAVoiceSdkSaysSoAndStaysOff) {
    // A folder that is never made: nothing is written without an SDK.
    engine::PersistentData::Override("/nonexistent/marrowvale-voice");
    engine::LogCapture log;
    GMESDKHost& host = Create("GMESDKHost").AddComponent<GMESDKHost>();
    EXPECT_TRUE(log.Contains("this platform has no voice SDK", engine::LogLevel::INFO));
    // Waking without an SDK is only reported as information, but a room entry asks for Init, and
    // that is logged as an error.
    host.EnterRoom("r1", "u1");
    EXPECT_TRUE(log.Contains("Init without a voice SDK", engine::LogLevel::ERROR));
    EXPECT_FALSE(host.isInit);
    // Without an SDK both calls must return quietly and leave nothing for the following steps to
    // work on.
    host.StartRecord();
    host.DownloadFile("id");
    Step(2);
    EXPECT_EQ(host.IsPlaying, false);
    EXPECT_TRUE(host.UploadQueue.empty());
}

}  // namespace

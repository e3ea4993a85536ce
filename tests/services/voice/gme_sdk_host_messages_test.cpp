/*
 * Follows voice messages through GMESDKHost: a recording is queued and uploaded, a download is
 * queued and played, and the local files are deleted at the end of either path. The simulated SDK
 * answers only when polled, and an initialised host polls it in each engine step, so the tests
 * count steps to place a completion. A scripted reply sets an operation's code and how many polls
 * it takes, and has to be in place before the call it shapes.
 */
#include "services/voice/gme_sdk_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/voice/voice_record_task.h"
#include "tests/services/voice/gme_sdk_host_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Operation = engine::SimulatedVoiceSdk::Operation;

using GMESDKHostMessagesTest = test::GMESDKHostTest;

TEST_F(GMESDKHostMessagesTest, AFinishedRecordingUploadsInTheStepThatDeliversItAndGoesOnceUploaded) {
    GMESDKHost& host = AddInitialisedHost();
    host.StartRecord();
    const std::string recording = PathOf("0.silk");
    EXPECT_THAT(CallsOf("StartRecording"), ElementsAre("StartRecording(" + recording + ")"))
        << "inside the data folder";
    host.StopRecord();
    // One step is enough for both the recording's completion and the upload call, because the host
    // polls first and works its queues afterwards.
    Step();
    EXPECT_THAT(CallsOf("UploadRecordedFile"), ElementsAre("UploadRecordedFile(" + recording + ")"));
    EXPECT_TRUE(Exists(recording)) << "kept until the upload succeeded";
    Step();
    EXPECT_EQ(host.LastUploadedFileId, "simulated-voice-0");
    EXPECT_FALSE(Exists(recording));

    // The number goes on to 1 although 0.silk is already deleted, so a new recording does not take
    // an earlier one's name.
    host.StartRecord();
    EXPECT_THAT(CallsOf("StartRecording"), ElementsAre(testing::_, "StartRecording(" + PathOf("1.silk") + ")"))
        << "numbered on";
}

TEST_F(GMESDKHostMessagesTest, ARecordingWhoseUploadFailsStaysOnDisk) {
    GMESDKHost& host = AddInitialisedHost();
    sdk.Script(Operation::UPLOAD, {.code = 8001});
    host.StartRecord();
    host.StopRecord();
    engine::LogCapture log;
    // The first step delivers the recording and starts its upload; the second brings the scripted
    // failure.
    Step(2);
    EXPECT_TRUE(log.Contains("failed (code 8001)", engine::LogLevel::WARNING));
    EXPECT_TRUE(host.LastUploadedFileId.empty());
    EXPECT_TRUE(Exists(PathOf("0.silk")));
}

TEST_F(GMESDKHostMessagesTest, ARecordingThatCannotStartCompletesAtOnceAndNothingIsUploaded) {
    GMESDKHost& host = AddInitialisedHost();
    sdk.SetReplies({.startRecording = 4099});
    engine::LogCapture log;
    host.StartRecord();
    EXPECT_TRUE(log.Contains("did not start (code 4099)", engine::LogLevel::WARNING));
    // The recording has already completed with a failure, so this stop must not bring a second
    // completion that would queue a path.
    host.StopRecord();
    Step(3);
    EXPECT_THAT(CallsOf("UploadRecordedFile"), IsEmpty());
    EXPECT_TRUE(host.UploadQueue.empty());
}

TEST_F(GMESDKHostMessagesTest, UploadFileKeepsTheFileAndAnEmptyPathIsRefused) {
    GMESDKHost& host = AddInitialisedHost();
    const std::string picture = WriteMessage("picked.silk");
    engine::LogCapture log;
    host.UploadFile("");
    EXPECT_TRUE(log.Contains("UploadFile without a file path", engine::LogLevel::WARNING));
    host.UploadFile(picture);
    Step();
    EXPECT_THAT(CallsOf("UploadRecordedFile"), ElementsAre("UploadRecordedFile(" + picture + ")"));
    EXPECT_EQ(host.LastUploadedFileId, "simulated-voice-0");
    EXPECT_TRUE(Exists(picture)) << "only recordings go once uploaded";
}

TEST_F(GMESDKHostMessagesTest, ADownloadPlaysInTheStepThatDeliversItAndItsFileGoesWhateverThePlayback) {
    // One round plays the file successfully and one fails with 4100; the file must go and
    // IsPlaying must fall in both. The expected name is 0.silk_down each time, because download
    // numbering starts over with a new host.
    for (const int playback : {0, 4100}) {
        GMESDKHost& host = AddInitialisedHost();
        sdk.Script(Operation::PLAYBACK, {.code = playback});
        host.DownloadFile("message");
        const std::string local = PathOf("0.silk_down");
        EXPECT_THAT(CallsOf("DownloadRecordedFile"), ElementsAre("DownloadRecordedFile(message, " + local + ")"));
        Step();
        EXPECT_THAT(CallsOf("PlayRecordedFile"), ElementsAre("PlayRecordedFile(" + local + ")")) << playback;
        EXPECT_TRUE(host.IsPlaying);
        EXPECT_TRUE(Exists(local));
        Step();
        EXPECT_FALSE(host.IsPlaying) << playback;
        EXPECT_FALSE(Exists(local)) << playback;
        // A second live host would destroy itself, so this one has to go before the next round
        // adds its own.
        engine::DestroyImmediate(host.GetSceneObject());
        sdk.ClearCalls();
    }
}

TEST_F(GMESDKHostMessagesTest, AFailedDownloadQueuesNothingAndAnEmptyIdIsRefused) {
    GMESDKHost& host = AddInitialisedHost();
    sdk.Script(Operation::DOWNLOAD, {.code = 4102});
    engine::LogCapture log;
    host.DownloadFile("");
    EXPECT_TRUE(log.Contains("DownloadFile without a file id", engine::LogLevel::WARNING));
    // A refused call uses up no number, so the next download still gets 0.
    EXPECT_EQ(host.DownloadCounter, 0);
    host.DownloadFile("message");
    Step(2);
    EXPECT_TRUE(log.Contains("the download of message failed (code 4102)", engine::LogLevel::WARNING));
    EXPECT_THAT(CallsOf("PlayRecordedFile"), IsEmpty());
    EXPECT_FALSE(host.IsPlaying);
}

TEST_F(GMESDKHostMessagesTest, OverlappingDownloadsAreMatchedByIdAndPlayedInArrivalOrderOneAtATime) {
    GMESDKHost& host = AddInitialisedHost();
    // The first download arrives second; the first playback outlasts the second arrival.
    sdk.Script(Operation::DOWNLOAD, {.code = 0, .polls = 2});
    sdk.Script(Operation::DOWNLOAD, {.code = 0, .polls = 1});
    sdk.Script(Operation::PLAYBACK, {.code = 0, .polls = 3});
    host.DownloadFile("early");
    host.DownloadFile("late");
    const std::string early = PathOf("0.silk_down");
    const std::string late = PathOf("1.silk_down");
    // Step 1 delivers "late", whose playback then takes three polls. Step 2 delivers "early",
    // which has to wait. Step 4 ends the first playback, deletes its file and starts "early" in
    // the same step.
    Step();
    EXPECT_THAT(CallsOf("PlayRecordedFile"), ElementsAre("PlayRecordedFile(" + late + ")"));
    Step();
    EXPECT_THAT(host.PlayQueue, ElementsAre(early)) << "waits while the other plays";
    EXPECT_EQ(CallsOf("PlayRecordedFile").size(), 1u);
    Step(2);
    EXPECT_FALSE(Exists(late));
    EXPECT_THAT(CallsOf("PlayRecordedFile"),
                ElementsAre("PlayRecordedFile(" + late + ")", "PlayRecordedFile(" + early + ")"));
    EXPECT_TRUE(host.PlayQueue.empty());
    EXPECT_TRUE(Exists(early)) << "each download kept its own file";
}

TEST_F(GMESDKHostMessagesTest, UntilInitSucceededNothingIsPolledAndTheQueuesDoNotMove) {
    GMESDKHost& host = AddHost();
    sdk.ClearCalls();
    // The entries are put into the queues directly, so that there is work waiting which only the
    // missing Init holds back.
    host.UploadQueue.push_back(WriteMessage("0.silk"));
    host.PlayQueue.push_back(WriteMessage("0.silk_down"));
    Step(3);
    EXPECT_EQ(sdk.Polls(), 0);
    EXPECT_THAT(sdk.Calls(), IsEmpty());
    EXPECT_EQ(host.UploadQueue.size(), 1u);
    EXPECT_EQ(host.PlayQueue.size(), 1u);
    host.Init(USER);
    // One step takes an entry from each queue: an upload and a playback do not wait for one
    // another.
    Step();
    EXPECT_EQ(sdk.Polls(), 1);
    EXPECT_TRUE(host.UploadQueue.empty());
    EXPECT_TRUE(host.PlayQueue.empty());
    EXPECT_TRUE(host.IsPlaying);
}

TEST_F(GMESDKHostMessagesTest, AnEmptyPathInThePlayQueueIsDroppedWithoutHoldingThePlayer) {
    GMESDKHost& host = AddInitialisedHost();
    // One entry is taken per step, so the empty path costs the first step. It must not set
    // IsPlaying, since no playback would ever finish to clear the flag and the second file would
    // wait forever.
    host.PlayQueue = {"", WriteMessage("0.silk_down")};
    Step();
    EXPECT_THAT(CallsOf("PlayRecordedFile"), IsEmpty());
    EXPECT_FALSE(host.IsPlaying);
    Step();
    EXPECT_THAT(CallsOf("PlayRecordedFile"), ElementsAre("PlayRecordedFile(" + PathOf("0.silk_down") + ")"));
}

TEST_F(GMESDKHostMessagesTest, CompletionsThatArriveAfterTheHostIsGoneAreIgnored) {
    GMESDKHost& host = AddInitialisedHost();
    host.DownloadFile("message");
    Step();
    ASSERT_TRUE(host.IsPlaying);
    // With the playback still running, this leaves two answers outstanding when the host is
    // destroyed.
    host.StartRecord();
    host.StopRecord();
    // The SDK keeps its context, so its answers still come.
    sdk.SetReplies({.stopContext = 1301});
    engine::DestroyImmediate(host.GetSceneObject());
    sdk.ClearCalls();
    engine::LogCapture log;
    // The host did the polling until now, so the test has to poll the SDK itself to bring the
    // outstanding answers out.
    sdk.Poll();
    sdk.Poll();
    EXPECT_TRUE(Exists(PathOf("0.silk_down"))) << "no playback handler deleted it";
    EXPECT_THAT(CallsOf("UploadRecordedFile"), IsEmpty()) << "no recording handler queued it";
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0);
}

}  // namespace

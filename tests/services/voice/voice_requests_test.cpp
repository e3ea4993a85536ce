/*
 * Tests the recording, upload, download and playback requests directly against the simulated SDK,
 * with no host in between. A request starts one SDK operation, picks its own answer out of the
 * shared notifications and passes it to its callback once. No engine step runs here, so the SDK's
 * answers arrive only when a test calls Poll. The callbacks add to one list in order of arrival,
 * which the tests compare with the order of the calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/voice/voice_download_request.h"
#include "services/voice/voice_playback_request.h"
#include "services/voice/voice_record_task.h"
#include "services/voice/voice_upload_request.h"
#include "tests/engine/voice/voice_sdk_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Operation = engine::SimulatedVoiceSdk::Operation;

// One callback as it was heard. The file id stays empty for recordings and playbacks, whose
// callbacks carry none.
struct Completion {
    int code;
    std::string filePath;
    std::string fileId{};
    friend bool operator==(const Completion&, const Completion&) = default;
};

class VoiceRequestsTest : public test::VoiceSdkTest {
protected:
    // Does by hand what the host's Init would do, in the same order: the context first, then the
    // authorisation for voice messages.
    VoiceRequestsTest() {
        sdk.StartContext("1400000000", "u1");
        sdk.ApplyMessageAuthBuffer(sdk.GenerateAuthBuffer(1400000000, "", "u1", "Q8m3Zt6Kp1Wx9Rb4"));
    }

    // Recordings use this too, since their callback takes the same code and path.
    VoicePlaybackRequest::Callback Heard() {
        return [this](int code, const std::string& path) { heard.push_back({code, path}); };
    }
    VoiceUploadRequest::Callback HeardWithId() {
        return [this](int code, const std::string& path, const std::string& id) { heard.push_back({code, path, id}); };
    }

    std::vector<Completion> heard;
};

TEST_F(VoiceRequestsTest, EachPlaybackTakesTheNotificationOfItsOwnFileOnceAndThenListensNoMore) {
    const std::string first = WriteMessage("a.silk");
    const std::string second = WriteMessage("b.silk");
    // The script covers only the next playback, so the first file needs two polls and the second
    // just one.
    sdk.Script(Operation::PLAYBACK, {.code = 0, .polls = 2});
    VoicePlaybackRequest slow(Heard());
    VoicePlaybackRequest quick(Heard());
    slow.StartPlayback(first);
    quick.StartPlaybackWithVoiceType(second, 6);
    EXPECT_THAT(CallsOf("PlayRecordedFile"),
                ElementsAre("PlayRecordedFile(" + first + ")", "PlayRecordedFile(" + second + ", 6)"));
    // Both requests listen to the same event. This poll reports only b.silk, and the slow request
    // must pass over it because it started a.silk.
    sdk.Poll();
    EXPECT_THAT(heard, ElementsAre(Completion{0, second}));
    EXPECT_TRUE(quick.IsCompleted());
    EXPECT_FALSE(slow.IsCompleted());
    sdk.Poll();
    EXPECT_THAT(heard, ElementsAre(Completion{0, second}, Completion{0, first}));
    EXPECT_EQ(sdk.PlaybackFinished.Count(), 0u) << "both unsubscribed";
    // The same file is played again without a request, so its notification finds no listener.
    sdk.PlayRecordedFile(first);
    sdk.Poll();
    EXPECT_EQ(heard.size(), 2u) << "a completed request hears nothing more";
}

TEST_F(VoiceRequestsTest, OverlappingUploadsAndDownloadsEachGetTheirOwnResult) {
    const std::string first = WriteMessage("0.silk", "#!SILK_V3 first");
    const std::string second = WriteMessage("1.silk", "#!SILK_V3 second");
    // The first upload takes two polls and the second one, so the answers come in reverse.
    // Matching them by order of starting would swap the two file ids.
    sdk.Script(Operation::UPLOAD, {.code = 0, .polls = 2});
    VoiceUploadRequest one(HeardWithId());
    VoiceUploadRequest two(HeardWithId());
    one.StartUpload(first);
    two.StartUpload(second);
    sdk.Poll();
    sdk.Poll();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].filePath, second);
    EXPECT_EQ(heard[1].filePath, first);
    const std::string firstId = heard[1].fileId;
    EXPECT_NE(firstId, heard[0].fileId);

    heard.clear();
    sdk.Script(Operation::DOWNLOAD, {.code = 0, .polls = 2});
    VoiceDownloadRequest again(HeardWithId());
    VoiceDownloadRequest copy(HeardWithId());
    // Both downloads use one id, so the id cannot tell their answers apart; the differing target
    // paths do.
    again.StartDownload(firstId, PathOf("0.silk_down"));
    copy.StartDownload(firstId, PathOf("1.silk_down"));
    sdk.Poll();
    sdk.Poll();
    EXPECT_THAT(heard, ElementsAre(Completion{0, PathOf("1.silk_down"), firstId},
                                   Completion{0, PathOf("0.silk_down"), firstId}))
        << "the same id fetched twice: each into its own file";
    EXPECT_EQ(ReadFile(PathOf("0.silk_down")), "#!SILK_V3 first");
}

TEST_F(VoiceRequestsTest, RecordingsAreNumberedForTheProcessAndARefusedStartCompletesAtOnce) {
    VoiceRecordTask first(Heard());
    first.StartRecording();
    EXPECT_EQ(first.FilePath(), PathOf("0.silk"));
    sdk.StopRecording();
    sdk.Poll();
    EXPECT_THAT(heard, ElementsAre(Completion{0, PathOf("0.silk")}));

    sdk.SetReplies({.startRecording = 4099});
    // The refused recording still uses up number 1, which leaves the counter at 2. It reports
    // NOT_STARTED with no path, although FilePath already names the file it would have written.
    VoiceRecordTask refused(Heard());
    refused.StartRecording();
    EXPECT_EQ(refused.FilePath(), PathOf("1.silk"));
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_THAT(heard, ElementsAre(testing::_, Completion{VoiceRequest::NOT_STARTED, ""}));
    EXPECT_EQ(VoiceRecordTask::RecordCounter, 2);
}

TEST_F(VoiceRequestsTest, ARequestWithNothingToWorkOnCompletesAtOnceWithoutCallingTheSdk) {
    VoiceUploadRequest upload(HeardWithId());
    upload.StartUpload("");
    VoiceDownloadRequest download(HeardWithId());
    download.StartDownload("", PathOf("0.silk_down"));
    VoicePlaybackRequest playback(Heard());
    playback.StartPlayback("");
    // The callbacks ran inside the Start calls, so all three are complete without a single poll.
    EXPECT_TRUE(upload.IsCompleted() && download.IsCompleted() && playback.IsCompleted());
    EXPECT_EQ(heard.size(), 3u);
    for (const Completion& completion : heard)
        EXPECT_EQ(completion.code, VoiceRequest::NOT_STARTED);
    EXPECT_THAT(CallsOf("UploadRecordedFile"), IsEmpty());
    EXPECT_THAT(CallsOf("DownloadRecordedFile"), IsEmpty());
    EXPECT_THAT(CallsOf("PlayRecordedFile"), IsEmpty());
}

TEST_F(VoiceRequestsTest, ARequestDestroyedBeforeItsAnswerLeavesNoListenerBehind) {
    {
        // The end of this block destroys the request while its playback is still pending. Its
        // listener has to go with it, or the poll below would call into a destroyed object.
        VoicePlaybackRequest gone(Heard());
        gone.StartPlayback(WriteMessage("a.silk"));
        EXPECT_EQ(sdk.PlaybackFinished.Count(), 1u);
    }
    EXPECT_EQ(sdk.PlaybackFinished.Count(), 0u);
    sdk.Poll();
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace

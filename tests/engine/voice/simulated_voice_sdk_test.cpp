/*
 * Checks the simulated voice SDK: recording, uploading, downloading and playing messages, entering
 * and leaving rooms, and the failures it produces by itself. Requests are made by plain calls, and
 * their outcomes arrive as notifications while `Poll` runs. The fixture stores those notifications
 * in one list per kind, so a test makes its calls, polls and compares the lists. Some calls, such
 * as `StartRecording` and `ExitRoom`, also return a code at once. Message requests need a started
 * context and an applied authentication buffer first.
 */
#include "engine/voice/simulated_voice_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/voice/voice_sdk_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Operation = engine::SimulatedVoiceSdk::Operation;
using Sdk = engine::SimulatedVoiceSdk;

constexpr std::string_view APP_ID = "1400000000";
// The same identifier as `APP_ID` in numeric form, since `StartContext` takes text and
// `GenerateAuthBuffer` a number; the two have to agree.
constexpr int32_t APP_ID_NUMBER = 1400000000;
constexpr std::string_view APP_KEY = "Q8b9Ar8Px0Eq6Je2";

/// What one finished notification said.
struct Heard {
    int code;
    std::string filePath;
    std::string fileId{};
    friend bool operator==(const Heard&, const Heard&) = default;
};

class SimulatedVoiceSdkTest : public test::VoiceSdkTest {
protected:
    SimulatedVoiceSdkTest() {
        sdk.EnterRoomCompleted.Add([this](int code, const std::string& text) { rooms.push_back({code, text}); });
        sdk.RecordingFinished.Add([this](int code, const std::string& path) { recordings.push_back({code, path}); });
        sdk.UploadFinished.Add([this](int code, const std::string& path, const std::string& id) {
            uploads.push_back({code, path, id});
        });
        sdk.DownloadFinished.Add([this](int code, const std::string& path, const std::string& id) {
            downloads.push_back({code, path, id});
        });
        sdk.PlaybackFinished.Add([this](int code, const std::string& path) { playbacks.push_back({code, path}); });
    }

    /// A started context whose voice messages are authenticated.
    void StartForMessages() {
        ASSERT_EQ(sdk.StartContext(APP_ID, "u1"), 0);
        // The buffer for messages is made with an empty room name, whereas one for entering a room
        // names that room.
        sdk.ApplyMessageAuthBuffer(sdk.GenerateAuthBuffer(APP_ID_NUMBER, "", "u1", APP_KEY));
    }

    std::vector<Heard> rooms;
    std::vector<Heard> recordings;
    std::vector<Heard> uploads;
    std::vector<Heard> downloads;
    std::vector<Heard> playbacks;
};

TEST_F(SimulatedVoiceSdkTest, AMessageGoesRoundTripAndEachAnswerComesInsideTheNextPollNotTheCall) {
    StartForMessages();
    const std::string recorded = PathOf("0.silk");
    ASSERT_EQ(sdk.StartRecording(recorded), 0);
    EXPECT_FALSE(Exists(recorded)) << "the file is written when the recording stops";
    // Stopping ends the recording, but its notification waits for the poll, as the empty list
    // shows.
    sdk.StopRecording();
    EXPECT_THAT(recordings, IsEmpty());
    sdk.Poll();
    EXPECT_THAT(recordings, ElementsAre(Heard{0, recorded}));
    ASSERT_TRUE(ReadFile(recorded).starts_with(Sdk::MESSAGE_HEADER));

    sdk.UploadRecordedFile(recorded);
    EXPECT_THAT(uploads, IsEmpty());
    sdk.Poll();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].code, 0);
    EXPECT_FALSE(uploads[0].fileId.empty());

    const std::string fetched = PathOf("0.silk_down");
    // The id that the upload returned is the only link between the two files; the download goes to
    // another path so that their contents can be compared.
    sdk.DownloadRecordedFile(uploads[0].fileId, fetched);
    sdk.Poll();
    EXPECT_THAT(downloads, ElementsAre(Heard{0, fetched, uploads[0].fileId}));
    EXPECT_EQ(ReadFile(fetched), ReadFile(recorded)) << "the server gives back what it took";

    sdk.PlayRecordedFile(fetched, 3);
    sdk.Poll();
    EXPECT_THAT(playbacks, ElementsAre(Heard{0, fetched}));
    EXPECT_THAT(CallsOf("PlayRecordedFile"), ElementsAre("PlayRecordedFile(" + fetched + ", 3)"));
}

TEST_F(SimulatedVoiceSdkTest, ScriptedAnswersGoToRequestsInTheirOrderAndArriveAfterTheirPolls) {
    StartForMessages();
    // Scripts are used up in the order of the requests: "first" waits two polls, "second" fails
    // after one, and "third" has no script left and succeeds at the next poll.
    sdk.Script(Operation::DOWNLOAD, {.code = 0, .polls = 2});
    sdk.Script(Operation::DOWNLOAD, {.code = 4101, .polls = 1});
    sdk.DownloadRecordedFile("first", PathOf("0.silk_down"));
    sdk.DownloadRecordedFile("second", PathOf("1.silk_down"));
    sdk.DownloadRecordedFile("third", PathOf("2.silk_down"));
    sdk.Poll();
    EXPECT_THAT(downloads,
                ElementsAre(Heard{4101, PathOf("1.silk_down"), "second"}, Heard{0, PathOf("2.silk_down"), "third"}));
    EXPECT_FALSE(Exists(PathOf("1.silk_down"))) << "a failed download writes nothing";
    sdk.Poll();
    ASSERT_EQ(downloads.size(), 3u);
    // The first request is answered last, because each answer counts its own polls and does not
    // hold up those behind it.
    EXPECT_EQ(downloads[2], (Heard{0, PathOf("0.silk_down"), "first"}));
    EXPECT_TRUE(ReadFile(PathOf("0.silk_down")).starts_with(Sdk::MESSAGE_HEADER))
        << "an id it never issued still gets a message";
    EXPECT_EQ(sdk.Polls(), 2);
}

TEST_F(SimulatedVoiceSdkTest, AnAnswerQueuedWhileAPollDeliversWaitsForTheNextPoll) {
    StartForMessages();
    const std::string message = WriteMessage("a.silk");
    // This listener asks for playback while `Poll` is still delivering the upload. If the new
    // answer joined the same delivery, `playbacks` would already be filled after the first poll.
    sdk.UploadFinished.Add([&](int, const std::string& path, const std::string&) { sdk.PlayRecordedFile(path); });
    sdk.UploadRecordedFile(message);
    sdk.Poll();
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_THAT(playbacks, IsEmpty());
    sdk.Poll();
    EXPECT_THAT(playbacks, ElementsAre(Heard{0, message}));
}

TEST_F(SimulatedVoiceSdkTest, ItFailsOfItselfWhereARealSdkWould) {
    EXPECT_EQ(sdk.StartRecording(PathOf("0.silk")), Sdk::NO_CONTEXT);
    // Without a context the request is not dropped: its failure is queued and told by the poll
    // further down, after the context has started.
    sdk.EnterRoom("r1", Sdk::STANDARD_ROOM, sdk.GenerateAuthBuffer(APP_ID_NUMBER, "r1", "u1", APP_KEY));
    ASSERT_EQ(sdk.StartContext(APP_ID, "u1"), 0);
    // Voice messages before their authentication.
    sdk.UploadRecordedFile(WriteMessage("a.silk"));
    sdk.DownloadRecordedFile("id", PathOf("0.silk_down"));
    // The buffer was made for "r1" but the room is "r2", so the entry is refused.
    sdk.EnterRoom("r2", Sdk::STANDARD_ROOM, sdk.GenerateAuthBuffer(APP_ID_NUMBER, "r1", "u1", APP_KEY));
    // Applied after the upload and the download but before the poll. Both still fail, so their
    // outcome is settled when the request is made and not when it is delivered.
    sdk.ApplyMessageAuthBuffer(sdk.GenerateAuthBuffer(APP_ID_NUMBER, "", "u1", APP_KEY));
    EXPECT_EQ(sdk.StartRecording(PathOf("0.silk")), 0);
    // The recording begun on the line above is still running, and the code comes back from the
    // call itself.
    EXPECT_EQ(sdk.StartRecording(PathOf("1.silk")), Sdk::RECORDING_BUSY);
    engine::LogCapture log;
    sdk.PlayRecordedFile(PathOf("missing.silk"));
    // The error is logged during the call, before any poll; the notification with `FILE_ERROR`
    // follows in the poll.
    EXPECT_TRUE(log.Contains("cannot read the message file", engine::LogLevel::ERROR));
    sdk.Poll();
    EXPECT_THAT(rooms, ElementsAre(Heard{Sdk::NO_CONTEXT, std::string(Sdk::ENTER_ROOM_FAILED)},
                                   Heard{Sdk::BAD_AUTH_BUFFER, std::string(Sdk::ENTER_ROOM_FAILED)}));
    EXPECT_THAT(uploads, ElementsAre(Heard{Sdk::BAD_AUTH_BUFFER, PathOf("a.silk"), ""}));
    EXPECT_THAT(downloads, ElementsAre(Heard{Sdk::BAD_AUTH_BUFFER, PathOf("0.silk_down"), "id"}));
    EXPECT_THAT(playbacks, ElementsAre(Heard{Sdk::FILE_ERROR, PathOf("missing.silk")}));
    EXPECT_FALSE(sdk.IsRoomEntered());
}

TEST_F(SimulatedVoiceSdkTest, ARoomIsEnteredWhenItsEntryIsToldAndLeftByExitOrTheContextsStop) {
    ASSERT_EQ(sdk.StartContext(APP_ID, "u1"), 0);
    EXPECT_EQ(sdk.ExitRoom(), Sdk::NOT_IN_ROOM);
    sdk.EnterRoom("r1", Sdk::STANDARD_ROOM, sdk.GenerateAuthBuffer(APP_ID_NUMBER, "r1", "u1", APP_KEY));
    // A valid request alone does not enter the room; the state changes with the poll that reports
    // it.
    EXPECT_FALSE(sdk.IsRoomEntered());
    sdk.Poll();
    EXPECT_THAT(rooms, ElementsAre(Heard{0, ""}));
    EXPECT_TRUE(sdk.IsRoomEntered());
    // Makes `ExitRoom` return 1234 from here on, to stand for an exit that fails.
    sdk.SetReplies({.exitRoom = 1234});
    EXPECT_EQ(sdk.ExitRoom(), 1234);
    EXPECT_TRUE(sdk.IsRoomEntered()) << "a failed exit stays in the room";
    // Stopping the context leaves the room as well, even though the exit just before it failed.
    EXPECT_EQ(sdk.StopContext(), 0);
    EXPECT_FALSE(sdk.IsRoomEntered());
    EXPECT_FALSE(sdk.IsContextStarted());
}

TEST_F(SimulatedVoiceSdkTest, TheApplicationKeyAppearsInNoCallNoLogLineAndNoBuffer) {
    // The capture starts before the context does, so lines logged during the set-up are searched
    // too.
    engine::LogCapture log;
    StartForMessages();
    const std::vector<uint8_t> buffer = sdk.GenerateAuthBuffer(APP_ID_NUMBER, "r1", "u1", APP_KEY);
    // The buffer is turned into a string so that the key can be looked for as one run of bytes.
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()).find(APP_KEY), std::string::npos);
    for (const std::string& call : sdk.Calls())
        EXPECT_EQ(call.find(APP_KEY), std::string::npos) << call;
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.message.find(APP_KEY), std::string::npos) << entry.message;
    // The recorded calls list the application, room and user but leave the key argument out. The
    // first entry, with the empty room, comes from `StartForMessages`.
    EXPECT_THAT(CallsOf("GenerateAuthBuffer"),
                ElementsAre("GenerateAuthBuffer(1400000000, , u1)", "GenerateAuthBuffer(1400000000, r1, u1)"));
}

}  // namespace

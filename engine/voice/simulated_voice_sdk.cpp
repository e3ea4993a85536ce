/*
 * Answers voice calls without a sound device or a server. Immediate calls reply from `m_replies`
 * and update the state flags; asynchronous ones take their scripted answer, do their file work at
 * once and queue the outcome, which `Poll` counts down and `Deliver` raises as an event. State
 * builds up in order: `StartContext` stores the application id that authentication buffers are
 * checked against, and a message buffer must be applied before uploads and downloads succeed.
 * `StopContext` ends the context, the room and the message authentication together.
 */
#include "engine/voice/simulated_voice_sdk.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string_view OnOff(bool on) {
    return on ? "on" : "off";
}

/// What an authentication buffer begins with: the application and the room it was made for.
std::string AuthPrefix(std::string_view appId, std::string_view roomId) {
    // The closing bar keeps one room from matching another that begins alike: "7|12|" is no prefix
    // of "7|123|".
    return fmt::format("{}|{}|", appId, roomId);
}

}  // namespace

void SimulatedVoiceSdk::Script(Operation operation, Answer answer) {
    m_scripts[operation].push_back(answer);
}

int SimulatedVoiceSdk::StartContext(std::string_view appId, std::string_view userId) {
    Called(fmt::format("StartContext({}, {})", appId, userId));
    // A failing reply returns before any state changes, so a refused start leaves the flag and the
    // application id as they were.
    if (m_replies.startContext != 0) return m_replies.startContext;
    m_contextStarted = true;
    m_appId = appId;
    return 0;
}

int SimulatedVoiceSdk::StopContext() {
    Called("StopContext()");
    if (m_replies.stopContext != 0) return m_replies.stopContext;
    // A recording under way is dropped here without a `RecordingFinished`, and all audio switches
    // go back to off. The block list and the uploaded messages stay.
    m_contextStarted = false;
    m_messagesAuthenticated = false;
    m_roomEntered = false;
    m_recordingPath.clear();
    m_audio = {};
    return 0;
}

// For application 7, room "12" and user "u1" the text is "7|12|u1|" followed by the key's digest
// in hexadecimal. `EnterRoom` and `ApplyMessageAuthBuffer` compare the part up to the room.
std::vector<uint8_t> SimulatedVoiceSdk::GenerateAuthBuffer(int32_t appId, std::string_view roomId,
                                                           std::string_view userId, std::string_view appKey) {
    Called(fmt::format("GenerateAuthBuffer({}, {}, {})", appId, roomId, userId));
    // The key goes in only as a digest, so neither the buffer nor the log can give it away.
    const std::string text = fmt::format("{}{}|{:016x}", AuthPrefix(std::to_string(appId), roomId), userId,
                                         std::hash<std::string_view>{}(appKey));
    return {text.begin(), text.end()};
}

void SimulatedVoiceSdk::ApplyMessageAuthBuffer(const std::vector<uint8_t>& authBuffer) {
    Called(fmt::format("ApplyMessageAuthBuffer({} bytes)", authBuffer.size()));
    const std::string text(authBuffer.begin(), authBuffer.end());
    // The buffer must be one made for an empty room: with application 7 it has to begin "7||", so
    // a room's own "7|12|" does not match. A buffer that does not match also withdraws an earlier
    // authentication.
    m_messagesAuthenticated = m_contextStarted && text.starts_with(AuthPrefix(m_appId, ""));
}

int SimulatedVoiceSdk::CheckMicPermission() {
    Called("CheckMicPermission()");
    return m_replies.micPermission;
}

void SimulatedVoiceSdk::SetLogFolder(std::string_view folder) {
    Called(fmt::format("SetLogFolder({})", folder));
    m_logFolder = folder;
}

void SimulatedVoiceSdk::SetAppVersion(std::string_view version) {
    Called(fmt::format("SetAppVersion({})", version));
    m_appVersion = version;
}

void SimulatedVoiceSdk::Poll() {
    ++m_polls;
    Log::Debug("voice sdk: Poll()");
    // Only what was pending before this poll: an answer queued by a handler waits for the next one.
    std::vector<Pending> due;
    for (Pending& pending : m_pending) {
        if (--pending.pollsLeft <= 0) due.push_back(std::move(pending));
    }
    // The due entries were moved from above, but a move only copies the plain `pollsLeft`, so they
    // can still be told apart here. An answer with `polls` 2 drops to 1 in the first poll and goes
    // out in the second.
    std::erase_if(m_pending, [](const Pending& pending) { return pending.pollsLeft <= 0; });
    // Handlers may make new requests, which grow `m_pending`; walking the local list keeps that
    // from invalidating the loop.
    for (const Pending& answer : due)
        Deliver(answer);
}

void SimulatedVoiceSdk::EnterRoom(std::string_view roomId, int roomType, const std::vector<uint8_t>& authBuffer) {
    Called(fmt::format("EnterRoom({}, {}, {} bytes)", roomId, roomType, authBuffer.size()));
    const std::string text(authBuffer.begin(), authBuffer.end());
    // A missing context is reported ahead of a wrong buffer. `m_roomEntered` does not change here
    // but when the answer is delivered.
    const int ownFailure = !m_contextStarted                                ? NO_CONTEXT
                           : !text.starts_with(AuthPrefix(m_appId, roomId)) ? BAD_AUTH_BUFFER
                                                                            : 0;
    Queue({.operation = Operation::ENTER_ROOM}, NextAnswer(Operation::ENTER_ROOM), ownFailure);
}

int SimulatedVoiceSdk::ExitRoom() {
    Called("ExitRoom()");
    // Not being in a room comes before the set reply, and a failing reply leaves the room entered.
    if (!m_roomEntered) return NOT_IN_ROOM;
    if (m_replies.exitRoom != 0) return m_replies.exitRoom;
    m_roomEntered = false;
    return 0;
}

bool SimulatedVoiceSdk::IsRoomEntered() {
    Called("IsRoomEntered()");
    return m_roomEntered;
}

// This switch and the three like it are only recorded, for `Audio` to report. They need neither a
// context nor a room.
void SimulatedVoiceSdk::EnableCaptureDevice(bool on) {
    Called(fmt::format("EnableCaptureDevice({})", OnOff(on)));
    m_audio.captureDevice = on;
}

void SimulatedVoiceSdk::EnableAudioSend(bool on) {
    Called(fmt::format("EnableAudioSend({})", OnOff(on)));
    m_audio.audioSend = on;
}

void SimulatedVoiceSdk::EnablePlayDevice(bool on) {
    Called(fmt::format("EnablePlayDevice({})", OnOff(on)));
    m_audio.playDevice = on;
}

void SimulatedVoiceSdk::EnableAudioReceive(bool on) {
    Called(fmt::format("EnableAudioReceive({})", OnOff(on)));
    m_audio.audioReceive = on;
}

int SimulatedVoiceSdk::GetMicLevel() {
    Called("GetMicLevel()");
    return m_replies.micLevel;
}

void SimulatedVoiceSdk::AddAudioBlockList(std::string_view userId) {
    Called(fmt::format("AddAudioBlockList({})", userId));
    m_blockList.emplace(userId);
}

void SimulatedVoiceSdk::RemoveAudioBlockList(std::string_view userId) {
    Called(fmt::format("RemoveAudioBlockList({})", userId));
    // A user who is not on the list is ignored. The lookup takes the view as it is, thanks to the
    // set's transparent comparator, and the erase then goes by iterator.
    if (auto it = m_blockList.find(userId); it != m_blockList.end()) m_blockList.erase(it);
}

int SimulatedVoiceSdk::StartRecording(const std::string& filePath) {
    Called(fmt::format("StartRecording({})", filePath));
    if (!m_contextStarted) return NO_CONTEXT;
    // A non-empty `m_recordingPath` is what marks a recording as under way; it is set only once
    // every check has passed.
    if (!m_recordingPath.empty()) return RECORDING_BUSY;
    if (m_replies.startRecording != 0) return m_replies.startRecording;
    m_recordingPath = filePath;
    return 0;
}

void SimulatedVoiceSdk::StopRecording() {
    Called("StopRecording()");
    // With nothing to stop, no scripted answer is used up and no event follows.
    if (m_recordingPath.empty()) {
        Log::Warning("voice sdk: StopRecording without a recording under way");
        return;
    }
    const Answer answer = NextAnswer(Operation::RECORDING);
    // The exchange empties the member as it hands the path over, so a new recording can start
    // before this one's event is delivered.
    Pending recording{.operation = Operation::RECORDING, .filePath = std::exchange(m_recordingPath, {})};
    // A failed recording leaves no file behind.
    const bool written =
        answer.code != 0 || WriteMessage(recording.filePath, fmt::format("{} {}", MESSAGE_HEADER, m_polls));
    // The file is written during the stop, not when the event arrives. Stopped after five polls,
    // it holds the header followed by 5.
    Queue(std::move(recording), answer, written ? 0 : FILE_ERROR);
}

int SimulatedVoiceSdk::GetMessageMicLevel() {
    Called("GetMessageMicLevel()");
    return m_replies.messageMicLevel;
}

void SimulatedVoiceSdk::UploadRecordedFile(const std::string& filePath) {
    Called(fmt::format("UploadRecordedFile({})", filePath));
    const Answer answer = NextAnswer(Operation::UPLOAD);
    Pending upload{.operation = Operation::UPLOAD, .filePath = filePath};
    int ownFailure = 0;
    // A scripted failure skips both the authentication check and the file, so nothing is stored
    // and the event carries an empty file id.
    if (answer.code == 0 && !m_messagesAuthenticated) {
        ownFailure = BAD_AUTH_BUFFER;
    } else if (answer.code == 0) {
        if (std::optional<std::string> bytes = ReadMessage(filePath)) {
            // The first id is "simulated-voice-0". The counter rises only once the file has been
            // read, so a failed upload uses up no number.
            upload.fileId = fmt::format("simulated-voice-{}", m_uploads++);
            m_uploaded[upload.fileId] = std::move(*bytes);
        } else {
            ownFailure = FILE_ERROR;
        }
    }
    Queue(std::move(upload), answer, ownFailure);
}

void SimulatedVoiceSdk::DownloadRecordedFile(const std::string& fileId, const std::string& filePath) {
    Called(fmt::format("DownloadRecordedFile({}, {})", fileId, filePath));
    const Answer answer = NextAnswer(Operation::DOWNLOAD);
    int ownFailure = 0;
    if (answer.code == 0) {
        // The simulated server has every message: one it never took gets a file of its own.
        auto uploaded = m_uploaded.find(fileId);
        const std::string bytes =
            uploaded != m_uploaded.end() ? uploaded->second : fmt::format("{} {}", MESSAGE_HEADER, fileId);
        // Authentication is tested first, so a request without it leaves the local file untouched.
        ownFailure = !m_messagesAuthenticated ? BAD_AUTH_BUFFER : !WriteMessage(filePath, bytes) ? FILE_ERROR : 0;
    }
    Queue({.operation = Operation::DOWNLOAD, .filePath = filePath, .fileId = fileId}, answer, ownFailure);
}

void SimulatedVoiceSdk::PlayRecordedFile(const std::string& filePath, int voiceType) {
    Called(fmt::format("PlayRecordedFile({}, {})", filePath, voiceType));
    // The voice type only reaches the call log; both overloads play alike.
    Play(filePath);
}

void SimulatedVoiceSdk::PlayRecordedFile(const std::string& filePath) {
    Called(fmt::format("PlayRecordedFile({})", filePath));
    Play(filePath);
}

void SimulatedVoiceSdk::Play(const std::string& filePath) {
    const Answer answer = NextAnswer(Operation::PLAYBACK);
    // A scripted failure does not touch the file. Otherwise only whether it can be read matters;
    // the bytes are dropped.
    const bool readable = answer.code != 0 || ReadMessage(filePath).has_value();
    Queue({.operation = Operation::PLAYBACK, .filePath = filePath}, answer, readable ? 0 : FILE_ERROR);
}

void SimulatedVoiceSdk::Called(std::string call) {
    // The log gets an excerpt while `m_calls` keeps the whole text. Logging comes first because
    // the string is moved away afterwards.
    Log::Info("voice sdk: {}", Log::Excerpt(call));
    m_calls.push_back(std::move(call));
}

SimulatedVoiceSdk::Answer SimulatedVoiceSdk::NextAnswer(Operation operation) {
    // The subscript creates an empty queue for an operation that was never scripted, which then
    // takes the default answer below.
    std::deque<Answer>& script = m_scripts[operation];
    if (script.empty()) return {};
    const Answer answer = script.front();
    script.pop_front();
    return answer;
}

void SimulatedVoiceSdk::Queue(Pending request, Answer answer, int ownFailure) {
    // A scripted failure wins over the simulation's own: a script of 5 with `FILE_ERROR` gives 5,
    // a script of 0 gives 4103.
    request.code = answer.code != 0 ? answer.code : ownFailure;
    // A `polls` of 0 or less acts like 1, since `Poll` decrements before it tests.
    request.pollsLeft = answer.polls;
    m_pending.push_back(std::move(request));
}

void SimulatedVoiceSdk::Deliver(const Pending& answer) {
    switch (answer.operation) {
        case Operation::ENTER_ROOM:
            // Set before the event goes out, so a handler that asks `IsRoomEntered` sees the new
            // state. A failed entry also clears an earlier successful one.
            m_roomEntered = answer.code == 0;
            EnterRoomCompleted.RaiseGuarded("voice sdk", "EnterRoomCompleted", answer.code,
                                            std::string(answer.code == 0 ? "" : ENTER_ROOM_FAILED));
            break;
        case Operation::RECORDING:
            RecordingFinished.RaiseGuarded("voice sdk", "RecordingFinished", answer.code, answer.filePath);
            break;
        case Operation::UPLOAD:
            UploadFinished.RaiseGuarded("voice sdk", "UploadFinished", answer.code, answer.filePath, answer.fileId);
            break;
        case Operation::DOWNLOAD:
            DownloadFinished.RaiseGuarded("voice sdk", "DownloadFinished", answer.code, answer.filePath, answer.fileId);
            break;
        case Operation::PLAYBACK:
            PlaybackFinished.RaiseGuarded("voice sdk", "PlaybackFinished", answer.code, answer.filePath);
            break;
    }
}

bool SimulatedVoiceSdk::WriteMessage(const std::string& filePath, const std::string& bytes) {
    std::ofstream file(filePath, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Closing flushes what is still buffered, so a write error that appears only then is caught by
    // the test below.
    file.close();
    if (file) return true;
    Log::Error("voice sdk: cannot write the message file {}", filePath);
    return false;
}

std::optional<std::string> SimulatedVoiceSdk::ReadMessage(const std::string& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    if (!file) {
        Log::Error("voice sdk: cannot read the message file {}", filePath);
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file sets the output stream's fail bit here, but `str` still returns an empty
    // string, so the file counts as readable.
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace engine

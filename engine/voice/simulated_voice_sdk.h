#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/voice/voice_sdk.h"

namespace engine {

/// The desktop's voice SDK: no sound and no server, but every call is logged and kept in `Calls`, and each
/// answer follows a script. Its files are real: a recording writes a small message file at its path when it
/// stops, an upload keeps the file's bytes under a new file id, a download writes them (or, for an id it never
/// issued, a message of its own) at its local path, and a playback reads its file.
///
/// Asynchronous answers (room entry, recording, upload, download, playback) are delivered inside a later `Poll`
/// with the path or file id of the request they answer. A request fails of itself, whatever its script says, when
/// the simulation would: no context, an authentication buffer made for another room, no voice-message
/// authentication, or a file that cannot be read or written.
class SimulatedVoiceSdk final : public VoiceSdk {
public:
    enum class Operation { ENTER_ROOM, RECORDING, UPLOAD, DOWNLOAD, PLAYBACK };
    /// How one asynchronous request answers: with `code`, inside the `polls`-th poll after it was made.
    struct Answer {
        int code = 0;
        int polls = 1;
    };
    /// What the immediate calls answer.
    struct Replies {
        int startContext = 0;
        int stopContext = 0;
        int micPermission = MIC_GRANTED;
        int exitRoom = 0;
        int startRecording = 0;
        int micLevel = 0;
        int messageMicLevel = 0;
    };
    struct AudioSwitches {
        bool captureDevice = false;
        bool audioSend = false;
        bool playDevice = false;
        bool audioReceive = false;
    };

    // The codes of the failures the simulation makes of itself.
    static constexpr int NO_CONTEXT = 1101;
    static constexpr int NOT_IN_ROOM = 1201;
    static constexpr int BAD_AUTH_BUFFER = 7015;
    static constexpr int RECORDING_BUSY = 4097;
    static constexpr int NOT_RECORDING = 4098;
    static constexpr int FILE_ERROR = 4103;
    /// The error text of a failed room entry.
    static constexpr std::string_view ENTER_ROOM_FAILED = "simulated room entry failed";
    /// How every message file the simulation writes begins.
    static constexpr std::string_view MESSAGE_HEADER = "#!SILK_V3";

    void SetReplies(const Replies& replies) { m_replies = replies; }
    /// Queues `answer` for the next request of `operation`; a request with none queued answers 0 in the next poll.
    void Script(Operation operation, Answer answer);

    /// Every call but `Poll`, oldest first, as "Name(argument, ...)"; the application key never appears.
    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    int Polls() const { return m_polls; }
    bool IsContextStarted() const { return m_contextStarted; }
    const AudioSwitches& Audio() const { return m_audio; }
    const std::set<std::string, std::less<>>& BlockList() const { return m_blockList; }
    const std::string& LogFolder() const { return m_logFolder; }
    const std::string& AppVersion() const { return m_appVersion; }

    int StartContext(std::string_view appId, std::string_view userId) override;
    int StopContext() override;
    std::vector<uint8_t> GenerateAuthBuffer(int32_t appId, std::string_view roomId, std::string_view userId,
                                            std::string_view appKey) override;
    void ApplyMessageAuthBuffer(const std::vector<uint8_t>& authBuffer) override;
    int CheckMicPermission() override;
    void SetLogFolder(std::string_view folder) override;
    void SetAppVersion(std::string_view version) override;
    void Poll() override;

    void EnterRoom(std::string_view roomId, int roomType, const std::vector<uint8_t>& authBuffer) override;
    int ExitRoom() override;
    bool IsRoomEntered() override;

    void EnableCaptureDevice(bool on) override;
    void EnableAudioSend(bool on) override;
    void EnablePlayDevice(bool on) override;
    void EnableAudioReceive(bool on) override;
    int GetMicLevel() override;
    void AddAudioBlockList(std::string_view userId) override;
    void RemoveAudioBlockList(std::string_view userId) override;

    int StartRecording(const std::string& filePath) override;
    void StopRecording() override;
    int GetMessageMicLevel() override;
    void UploadRecordedFile(const std::string& filePath) override;
    void DownloadRecordedFile(const std::string& fileId, const std::string& filePath) override;
    void PlayRecordedFile(const std::string& filePath, int voiceType) override;
    void PlayRecordedFile(const std::string& filePath) override;

private:
    /// One answer on its way: delivered when `pollsLeft` reaches 0.
    struct Pending {
        Operation operation = Operation::RECORDING;
        int code = 0;
        int pollsLeft = 1;
        std::string filePath{};
        std::string fileId{};
    };

    void Called(std::string call);
    Answer NextAnswer(Operation operation);
    /// Queues `request` answering as `answer` says; `ownFailure`, when not 0, replaces a successful code.
    void Queue(Pending request, Answer answer, int ownFailure);
    void Play(const std::string& filePath);
    void Deliver(const Pending& answer);
    /// Writes a message file; false (logged) when it cannot.
    static bool WriteMessage(const std::string& filePath, const std::string& bytes);
    /// The bytes of the message file at `filePath`, or none (logged) when it cannot be read.
    static std::optional<std::string> ReadMessage(const std::string& filePath);

    Replies m_replies;
    std::map<Operation, std::deque<Answer>> m_scripts;
    std::vector<Pending> m_pending;
    std::vector<std::string> m_calls;
    std::map<std::string, std::string, std::less<>> m_uploaded;  // file id → bytes
    std::set<std::string, std::less<>> m_blockList;
    AudioSwitches m_audio;
    std::string m_appId;
    std::string m_logFolder;
    std::string m_appVersion;
    std::string m_recordingPath;
    int m_polls = 0;
    int m_uploads = 0;
    bool m_contextStarted = false;
    bool m_messagesAuthenticated = false;
    bool m_roomEntered = false;
};

}  // namespace engine

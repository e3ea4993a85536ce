#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace engine {

/// The voice chat SDK as the game uses it: a context started per user, real-time rooms with audio switches, and
/// voice messages recorded to files, uploaded, downloaded by file id and played. Codes are the SDK's: 0 is
/// success throughout. The notifications below are delivered only from inside `Poll`, on the main thread.
///
/// The platform puts one behind the engine as a system (the desktop's is `SimulatedVoiceSdk`); `Current` finds it.
class VoiceSdk : public System {
public:
    /// What `CheckMicPermission` answers when the microphone may be used; otherwise 1 denied, 2 not determined,
    /// 3 an error.
    static constexpr int MIC_GRANTED = 0;
    /// The room type of an ordinary room.
    static constexpr int STANDARD_ROOM = 2;

    /// The running engine's voice SDK; null without a running engine or when the platform has none.
    static VoiceSdk* Current();

    /// Starts the context for `userId`; a code.
    virtual int StartContext(std::string_view appId, std::string_view userId) = 0;
    /// Stops the context (and leaves any room); a code.
    virtual int StopContext() = 0;
    /// The authentication buffer of `userId` for `roomId` (empty: voice messages only). `appKey` is a secret:
    /// nothing of it is logged.
    virtual std::vector<uint8_t> GenerateAuthBuffer(int32_t appId, std::string_view roomId, std::string_view userId,
                                                    std::string_view appKey) = 0;
    /// Authenticates the voice-message service.
    virtual void ApplyMessageAuthBuffer(const std::vector<uint8_t>& authBuffer) = 0;
    virtual int CheckMicPermission() = 0;
    virtual void SetLogFolder(std::string_view folder) = 0;
    virtual void SetAppVersion(std::string_view version) = 0;
    /// Delivers what has become due since the last poll; call once a frame.
    virtual void Poll() = 0;

    /// Asks to enter `roomId`; `EnterRoomCompleted` tells the outcome.
    virtual void EnterRoom(std::string_view roomId, int roomType, const std::vector<uint8_t>& authBuffer) = 0;
    /// Leaves the room; a code.
    virtual int ExitRoom() = 0;
    virtual bool IsRoomEntered() = 0;

    virtual void EnableCaptureDevice(bool on) = 0;
    virtual void EnableAudioSend(bool on) = 0;
    virtual void EnablePlayDevice(bool on) = 0;
    virtual void EnableAudioReceive(bool on) = 0;
    /// The room microphone's current level.
    virtual int GetMicLevel() = 0;
    /// Stops playing `userId`'s voice in the room, or plays it again.
    virtual void AddAudioBlockList(std::string_view userId) = 0;
    virtual void RemoveAudioBlockList(std::string_view userId) = 0;

    /// Records a voice message to `filePath`; 0 when it started. `RecordingFinished` follows `StopRecording`.
    virtual int StartRecording(const std::string& filePath) = 0;
    virtual void StopRecording() = 0;
    /// The voice-message microphone's current level.
    virtual int GetMessageMicLevel() = 0;
    /// `UploadFinished` tells the file id the message got.
    virtual void UploadRecordedFile(const std::string& filePath) = 0;
    /// Fetches message `fileId` into `filePath`; `DownloadFinished` follows.
    virtual void DownloadRecordedFile(const std::string& fileId, const std::string& filePath) = 0;
    /// Plays the message at `filePath`, with a voice-change type or as recorded; `PlaybackFinished` follows.
    virtual void PlayRecordedFile(const std::string& filePath, int voiceType) = 0;
    virtual void PlayRecordedFile(const std::string& filePath) = 0;

    /// Result code and error text of `EnterRoom`.
    Event<int, const std::string&> EnterRoomCompleted;
    /// Code and file path of a recording.
    Event<int, const std::string&> RecordingFinished;
    /// Code, file path and file id of an upload.
    Event<int, const std::string&, const std::string&> UploadFinished;
    /// Code, file path and file id of a download.
    Event<int, const std::string&, const std::string&> DownloadFinished;
    /// Code and file path of a playback.
    Event<int, const std::string&> PlaybackFinished;
};

}  // namespace engine

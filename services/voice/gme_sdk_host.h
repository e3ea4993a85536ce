#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class VoiceRequest;

namespace engine {
class VoiceSdk;
}

/// The voice chat host: real-time rooms with microphone and speaker control, and voice messages recorded,
/// uploaded, downloaded by file id and played, through the platform's voice SDK. It sets the SDK up when it
/// wakes and keeps its object across scene loads; once `Init` has started the context it polls the SDK each frame,
/// uploads each finished recording and plays each downloaded message, one at a time in arrival order.
///
/// The first host to wake wins: a later one destroys itself and leaves the live one alone.
class GMESDKHost final : public engine::Component {
public:
    static constexpr std::string_view DOWNLOAD_ENDING = ".silk_down";

    /// The live host, or none.
    static inline engine::Ref<GMESDKHost> ins;
    /// No host, as at launch.
    static void Reset() { ins.Reset(); }

    /// Reads the voice settings.
    GMESDKHost();
    ~GMESDKHost() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// The one-time set-up: the SDK's log folder and application version, and the room-entry handler.
    void Run();
    /// Starts the SDK context for `userId`; voice messages work only once it has.
    void Init(const std::string& userId);
    /// Stops the SDK context.
    void Uninit();
    /// Starts the context when need be and asks to enter `roomId`; an empty id, a host that has not woken or a
    /// context that cannot start enters nothing.
    void EnterRoom(const std::string& roomId, const std::string& userId);
    /// Leaves the room when the SDK is in one, and switches the microphone and speaker off in any case.
    void ExitRoom();
    /// The audio capture device and sending together.
    void EnableMic(bool on);
    /// The audio playback device and receiving together.
    void EnableSpeaker(bool on);
    /// The room microphone's level; 0 without an SDK.
    int GetMicLevel() const;
    bool IsRoomEntered() const;
    /// Stops playing `userId`'s voice in the room, or plays it again.
    void AddAudioBlackList(const std::string& userId);
    void RemoveAudioBlackList(const std::string& userId);
    /// Records a voice message until `StopRecord`; a finished recording is uploaded, then deleted, by itself.
    void StartRecord();
    void StopRecord();
    /// The voice-message microphone's level; 0 without an SDK.
    int GetPttMicLevel() const;
    /// Uploads any local file (it stays on disk); an empty path is refused.
    void UploadFile(const std::string& filePath);
    /// Downloads message `fileId` into the next `<n>.silk_down` of the persistent data folder, where it is played
    /// and then deleted by itself; an empty id is refused.
    void DownloadFile(const std::string& fileId);

    bool hasRun = false;
    /// The SDK context was started by `Init`.
    bool isInit = false;
    /// Ten decimal digits, passed as text to the context start and as a number to the authentication buffers.
    std::string AppId;
    std::string AppKey;
    /// Finished recordings waiting for upload, oldest first.
    std::deque<std::string> UploadQueue;
    /// Downloaded messages waiting to be played, oldest first.
    std::deque<std::string> PlayQueue;
    bool IsPlaying = false;
    /// The number of the next download file of this host.
    int DownloadCounter = 0;
    /// The file id of the last successful upload; nothing reads it yet.
    std::string LastUploadedFileId;

private:
    /// `handler` of this host as a request's callback: nothing once the host is gone.
    template <class... Args>
    std::function<void(Args...)> WhileAlive(void (GMESDKHost::*handler)(Args...));
    /// Keeps `request` until it has completed.
    template <class Request>
    Request& Keep(std::unique_ptr<Request> request);

    void PlayNext();
    void UploadNext();
    void StartUpload(const std::string& filePath,
                     void (GMESDKHost::*handler)(int, const std::string&, const std::string&));

    void OnEnterRoomComplete(int result, const std::string& errorText);
    void OnRecordComplete(int code, const std::string& filePath);
    void OnUploadComplete(int code, const std::string& filePath, const std::string& fileId);
    /// A recording's upload: the file goes once the message is on the server.
    void OnRecordingUploaded(int code, const std::string& filePath, const std::string& fileId);
    void OnDownloadComplete(int code, const std::string& filePath, const std::string& fileId);
    void OnPlayComplete(int code, const std::string& filePath);

    /// `AppId` as a number; none when it is not digits that fit a signed 32-bit int.
    std::optional<int32_t> m_appIdNumber;
    std::vector<std::unique_ptr<VoiceRequest>> m_requests;
};

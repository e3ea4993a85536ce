#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/voice/voice_request.h"

/// One playback of a local voice-message file; it completes with the SDK's finished notification of that file.
class VoicePlaybackRequest final : public VoiceRequest {
public:
    /// Code and file path.
    using Callback = std::function<void(int, const std::string&)>;

    /// Subscribes to the running SDK's finished playbacks.
    explicit VoicePlaybackRequest(Callback callback);
    ~VoicePlaybackRequest() override;

    /// Asks the SDK to play `filePath` as recorded; an empty path (or no SDK) completes at once with
    /// `NOT_STARTED`. Once per request.
    void StartPlayback(const std::string& filePath);
    /// As `StartPlayback`, through the SDK's voice change of type `voiceType`.
    void StartPlaybackWithVoiceType(const std::string& filePath, int voiceType);

private:
    void Start(const std::string& filePath, std::optional<int> voiceType);
    void OnPlaybackFinished(int code, const std::string& filePath);
    void Complete(int code, const std::string& filePath);
    void Unsubscribe();

    Callback m_callback;
    std::string m_filePath;
};

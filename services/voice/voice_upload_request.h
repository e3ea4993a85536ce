#pragma once

#include <functional>
#include <string>

#include "services/voice/voice_request.h"

/// One upload of a local voice-message file; it completes with the SDK's finished notification of that file.
class VoiceUploadRequest final : public VoiceRequest {
public:
    /// Code, file path and the file id the message got (empty on failure).
    using Callback = std::function<void(int, const std::string&, const std::string&)>;

    /// Subscribes to the running SDK's finished uploads.
    explicit VoiceUploadRequest(Callback callback);
    ~VoiceUploadRequest() override;

    /// Asks the SDK to upload `filePath`; an empty path (or no SDK) completes at once with `NOT_STARTED`. Once
    /// per request.
    void StartUpload(const std::string& filePath);

private:
    void OnUploadFinished(int code, const std::string& filePath, const std::string& fileId);
    void Complete(int code, const std::string& filePath, const std::string& fileId);
    void Unsubscribe();

    Callback m_callback;
    std::string m_filePath;
};

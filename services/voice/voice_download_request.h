#pragma once

#include <functional>
#include <string>

#include "services/voice/voice_request.h"

/// One download of a voice message by its file id into a local file; it completes with the SDK's finished
/// notification of that id and file.
class VoiceDownloadRequest final : public VoiceRequest {
public:
    /// Code, local file path and file id.
    using Callback = std::function<void(int, const std::string&, const std::string&)>;

    /// Subscribes to the running SDK's finished downloads.
    explicit VoiceDownloadRequest(Callback callback);
    ~VoiceDownloadRequest() override;

    /// Asks the SDK to fetch `fileId` into `filePath`; an empty id or path (or no SDK) completes at once with
    /// `NOT_STARTED`. Once per request.
    void StartDownload(const std::string& fileId, const std::string& filePath);

private:
    void OnDownloadFinished(int code, const std::string& filePath, const std::string& fileId);
    void Complete(int code, const std::string& filePath, const std::string& fileId);
    void Unsubscribe();

    Callback m_callback;
    std::string m_fileId;
    std::string m_filePath;
};

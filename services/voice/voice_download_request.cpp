/*
 * Fetches one voice message through the SDK and reports the outcome to the callback at most once.
 * The constructor subscribes to finished downloads, StartDownload remembers the id and path it
 * asked for, and OnDownloadFinished picks out the notification carrying both. A matching
 * notification and a start that was impossible both end in Complete.
 */
#include "services/voice/voice_download_request.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/voice/voice_sdk.h"

// Without an SDK at this point there is no subscription, and StartDownload adds none later.
VoiceDownloadRequest::VoiceDownloadRequest(Callback callback) : m_callback(std::move(callback)) {
    if (engine::VoiceSdk* sdk = engine::VoiceSdk::Current()) {
        sdk->DownloadFinished.Add(*this, &VoiceDownloadRequest::OnDownloadFinished);
    }
}

VoiceDownloadRequest::~VoiceDownloadRequest() {
    Unsubscribe();
}

void VoiceDownloadRequest::StartDownload(const std::string& fileId, const std::string& filePath) {
    if (!m_fileId.empty()) {
        engine::Log::Warning("VoiceDownloadRequest: already downloading {}", m_fileId);
        return;
    }
    engine::VoiceSdk* sdk = engine::VoiceSdk::Current();
    if (fileId.empty() || filePath.empty() || sdk == nullptr) {
        engine::Log::Warning("VoiceDownloadRequest: {}; nothing downloaded",
                             sdk == nullptr ? "no SDK" : "no file id or local path");
        Complete(NOT_STARTED, filePath, fileId);
        return;
    }
    // Stored before the call, so a notification raised while it runs already finds its id and
    // path.
    m_fileId = fileId;
    m_filePath = filePath;
    sdk->DownloadRecordedFile(fileId, filePath);
}

void VoiceDownloadRequest::OnDownloadFinished(int code, const std::string& filePath, const std::string& fileId) {
    // Another request's download: the same message may be fetched twice, each into its own file.
    if (m_fileId.empty() || fileId != m_fileId || filePath != m_filePath) return;
    Complete(code, filePath, fileId);
}

void VoiceDownloadRequest::Complete(int code, const std::string& filePath, const std::string& fileId) {
    if (!MarkCompleted()) return;
    // The subscription goes first, so the callback runs with the request already closed; no member
    // is touched after it.
    Unsubscribe();
    m_callback(code, filePath, fileId);
}

void VoiceDownloadRequest::Unsubscribe() {
    if (engine::VoiceSdk* sdk = engine::VoiceSdk::Current()) {
        sdk->DownloadFinished.Remove(*this, &VoiceDownloadRequest::OnDownloadFinished);
    }
}

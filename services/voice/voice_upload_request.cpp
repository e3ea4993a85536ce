/*
 * Uploads one local voice file through the SDK and passes the code, path and file id to the
 * callback at most once. The constructor subscribes, StartUpload remembers the path before handing
 * it to the SDK, and OnUploadFinished ignores notifications for other paths.
 */
#include "services/voice/voice_upload_request.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/voice/voice_sdk.h"

VoiceUploadRequest::VoiceUploadRequest(Callback callback) : m_callback(std::move(callback)) {
    if (engine::VoiceSdk* sdk = engine::VoiceSdk::Current()) {
        sdk->UploadFinished.Add(*this, &VoiceUploadRequest::OnUploadFinished);
    }
}

VoiceUploadRequest::~VoiceUploadRequest() {
    Unsubscribe();
}

void VoiceUploadRequest::StartUpload(const std::string& filePath) {
    if (!m_filePath.empty()) {
        engine::Log::Warning("VoiceUploadRequest: already uploading {}", m_filePath);
        return;
    }
    engine::VoiceSdk* sdk = engine::VoiceSdk::Current();
    if (filePath.empty() || sdk == nullptr) {
        engine::Log::Warning("VoiceUploadRequest: {}; nothing uploaded", filePath.empty() ? "no file path" : "no SDK");
        // The callback runs inside this call, before StartUpload returns to its caller.
        Complete(NOT_STARTED, filePath, "");
        return;
    }
    m_filePath = filePath;
    sdk->UploadRecordedFile(filePath);
}

void VoiceUploadRequest::OnUploadFinished(int code, const std::string& filePath, const std::string& fileId) {
    // Another request's upload.
    if (m_filePath.empty() || filePath != m_filePath) return;
    Complete(code, filePath, fileId);
}

void VoiceUploadRequest::Complete(int code, const std::string& filePath, const std::string& fileId) {
    // The flag and the subscription are settled before the callback, so IsCompleted is already
    // true while it runs.
    if (!MarkCompleted()) return;
    Unsubscribe();
    m_callback(code, filePath, fileId);
}

void VoiceUploadRequest::Unsubscribe() {
    if (engine::VoiceSdk* sdk = engine::VoiceSdk::Current()) {
        sdk->UploadFinished.Remove(*this, &VoiceUploadRequest::OnUploadFinished);
    }
}

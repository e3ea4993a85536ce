/*
 * Records one voice message into a freshly numbered file and reports the outcome to the callback
 * at most once. StartRecording picks the path and starts the SDK; OnRecordingFinished waits for
 * the notification with that path, and both a refused start and a finished recording end in
 * Complete.
 */
#include "services/voice/voice_record_task.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/persistent_data.h"
#include "engine/voice/voice_sdk.h"

VoiceRecordTask::VoiceRecordTask(Callback callback) : m_callback(std::move(callback)) {
    if (engine::VoiceSdk* sdk = engine::VoiceSdk::Current()) {
        sdk->RecordingFinished.Add(*this, &VoiceRecordTask::OnRecordingFinished);
    }
}

VoiceRecordTask::~VoiceRecordTask() {
    Unsubscribe();
}

void VoiceRecordTask::StartRecording() {
    if (!m_filePath.empty()) {
        engine::Log::Warning("VoiceRecordTask: already recording into {}", m_filePath);
        return;
    }
    // With the counter at 3 the file is `3.silk` and the counter moves to 4, even if the start is
    // then refused.
    m_filePath = fmt::format("{}/{}{}", engine::PersistentData::Path(), RecordCounter++, FILE_ENDING);
    engine::VoiceSdk* sdk = engine::VoiceSdk::Current();
    const int code = sdk ? sdk->StartRecording(m_filePath) : NOT_STARTED;
    if (code == 0) return;
    engine::Log::Warning("VoiceRecordTask: the recording into {} did not start (code {})", m_filePath, code);
    // The callback gets NOT_STARTED whatever the SDK's own code was; that code appears only in the
    // log.
    Complete(NOT_STARTED, "");
}

void VoiceRecordTask::OnRecordingFinished(int code, const std::string& filePath) {
    // Another task's recording.
    if (m_filePath.empty() || filePath != m_filePath) return;
    Complete(code, filePath);
}

void VoiceRecordTask::Complete(int code, const std::string& filePath) {
    if (!MarkCompleted()) return;
    Unsubscribe();
    m_callback(code, filePath);
}

void VoiceRecordTask::Unsubscribe() {
    if (engine::VoiceSdk* sdk = engine::VoiceSdk::Current()) {
        sdk->RecordingFinished.Remove(*this, &VoiceRecordTask::OnRecordingFinished);
    }
}

/*
 * Plays one local voice file through the SDK, with or without a voice change, and reports the end
 * to the callback at most once. Both public starts lead to Start, which records the path;
 * OnPlaybackFinished compares each notification with that path and hands a match to Complete.
 */
#include "services/voice/voice_playback_request.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/voice/voice_sdk.h"

VoicePlaybackRequest::VoicePlaybackRequest(Callback callback) : m_callback(std::move(callback)) {
    if (engine::VoiceSdk* sdk = engine::VoiceSdk::Current()) {
        sdk->PlaybackFinished.Add(*this, &VoicePlaybackRequest::OnPlaybackFinished);
    }
}

VoicePlaybackRequest::~VoicePlaybackRequest() {
    Unsubscribe();
}

void VoicePlaybackRequest::StartPlayback(const std::string& filePath) {
    Start(filePath, std::nullopt);
}

void VoicePlaybackRequest::StartPlaybackWithVoiceType(const std::string& filePath, int voiceType) {
    Start(filePath, voiceType);
}

void VoicePlaybackRequest::Start(const std::string& filePath, std::optional<int> voiceType) {
    if (!m_filePath.empty()) {
        engine::Log::Warning("VoicePlaybackRequest: already playing {}", m_filePath);
        return;
    }
    engine::VoiceSdk* sdk = engine::VoiceSdk::Current();
    if (filePath.empty() || sdk == nullptr) {
        engine::Log::Warning("VoicePlaybackRequest: {}; nothing played", filePath.empty() ? "no file path" : "no SDK");
        Complete(NOT_STARTED, filePath);
        return;
    }
    m_filePath = filePath;
    // Tests whether a type was given, not its value: type 0 still takes the voice-change call.
    if (voiceType) {
        sdk->PlayRecordedFile(filePath, *voiceType);
    } else {
        sdk->PlayRecordedFile(filePath);
    }
}

// The path is the only key, so two simultaneous requests for one file both complete on its first
// notification.
void VoicePlaybackRequest::OnPlaybackFinished(int code, const std::string& filePath) {
    // Another request's playback.
    if (m_filePath.empty() || filePath != m_filePath) return;
    Complete(code, filePath);
}

void VoicePlaybackRequest::Complete(int code, const std::string& filePath) {
    if (!MarkCompleted()) return;
    Unsubscribe();
    m_callback(code, filePath);
}

// The SDK is looked up again instead of being kept, since it may have gone after the subscription
// was made.
void VoicePlaybackRequest::Unsubscribe() {
    if (engine::VoiceSdk* sdk = engine::VoiceSdk::Current()) {
        sdk->PlaybackFinished.Remove(*this, &VoicePlaybackRequest::OnPlaybackFinished);
    }
}

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/voice/voice_request.h"

/// One voice-message recording into the next numbered file of the persistent data folder: 0.silk, 1.silk and so
/// on for the life of the process. It completes with the SDK's finished notification of that file.
class VoiceRecordTask final : public VoiceRequest {
public:
    /// Code and file path of the finished recording.
    using Callback = std::function<void(int, const std::string&)>;
    static constexpr std::string_view FILE_ENDING = ".silk";

    /// The number of the next recording file.
    static inline int RecordCounter = 0;
    /// Numbering from 0 again, as at launch.
    static void Reset() { RecordCounter = 0; }

    /// Subscribes to the running SDK's finished recordings.
    explicit VoiceRecordTask(Callback callback);
    ~VoiceRecordTask() override;

    /// Asks the SDK to record into the next file; a start it refuses (or no SDK) completes the task at once with
    /// `NOT_STARTED` and an empty path. Once per task.
    void StartRecording();
    /// The file recorded into; empty before the start.
    const std::string& FilePath() const { return m_filePath; }

private:
    void OnRecordingFinished(int code, const std::string& filePath);
    void Complete(int code, const std::string& filePath);
    void Unsubscribe();

    Callback m_callback;
    std::string m_filePath;
};

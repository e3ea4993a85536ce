/*
 * Holds one settings object per process; Reset assigns into it, so references taken earlier stay
 * valid.
 */
#include "services/voice/voice_settings.h"

VoiceSettings& VoiceSettings::Instance() {
    static VoiceSettings settings;
    return settings;
}

void VoiceSettings::Reset() {
    Instance() = VoiceSettings{};
}

/*
 * Flips a one-way flag, so only the first call returns true.
 */
#include "services/voice/voice_request.h"

bool VoiceRequest::MarkCompleted() {
    if (m_completed) return false;
    m_completed = true;
    return true;
}

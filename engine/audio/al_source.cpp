#include "engine/audio/al_source.h"

#include <AL/al.h>

#include "engine/audio/audio_source.h"

namespace engine {

AlSource::AlSource(unsigned int buffer, float offsetSeconds, const AlSourceState& state) : m_paused(state.paused) {
    alGenSources(1, &m_id);
    // Every source sits relative to the listener, which stays at the origin; see AudioSource.
    alSourcei(m_id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(m_id, AL_REFERENCE_DISTANCE, AudioSource::REFERENCE_DISTANCE);
    alSourcef(m_id, AL_MAX_DISTANCE, AudioSource::MAX_DISTANCE);
    alSourcef(m_id, AL_ROLLOFF_FACTOR, 1.0f);
    alSourcei(m_id, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(state);
    alSourcef(m_id, AL_SEC_OFFSET, offsetSeconds);
    // A paused start stays initial and keeps its offset for the play that unpauses it.
    if (!m_paused) alSourcePlay(m_id);
}

AlSource::~AlSource() {
    alSourceStop(m_id);
    alDeleteSources(1, &m_id);
}

void AlSource::Apply(const AlSourceState& state) {
    alSourcef(m_id, AL_GAIN, state.gain);
    alSourcef(m_id, AL_PITCH, state.pitch);
    alSource3f(m_id, AL_POSITION, state.position.x, state.position.y, 0.0f);
    alSourcei(m_id, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
    if (state.paused == m_paused) return;
    m_paused = state.paused;
    if (m_paused) {
        alSourcePause(m_id);
    } else {
        alSourcePlay(m_id);
    }
}

}  // namespace engine

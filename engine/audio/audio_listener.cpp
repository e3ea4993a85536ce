/*
 * Registers as the audio system's listener while enabled; disabling never creates a system just to
 * leave it.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioSystem::Get().SetListener(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = AudioSystem::Find()) system->ClearListener(*this);
}

}  // namespace engine

/*
 * Hands out the random draws for sound from one engine system; both static calls go through Get,
 * which adds the system when absent.
 */
#include "core/audio/sound_random.h"

#include "engine/core/engine.h"

SoundRandom& SoundRandom::Get() {
    return engine::Engine::Current().GetOrAddSystem<SoundRandom>();
}

engine::RandomService& SoundRandom::Service() {
    return *Get().m_random;
}

void SoundRandom::SetService(std::unique_ptr<engine::RandomService> service) {
    Get().m_random = std::move(service);
}

/*
 * Plays the click or close clip on one audio source, with a slightly varied pitch; callers find
 * the component through a file-level reference that Start sets.
 */
#include "core/audio/ui_sfx.h"

#include "core/audio/clip_library.h"
#include "core/audio/sound_random.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace {

engine::Ref<UISFX> s_instance;

}  // namespace

UISFX* UISFX::Instance() {
    return s_instance.Get();
}

void UISFX::Start() {
    s_instance = *this;
}

void UISFX::PlayrAudio(UISoundKind kind) {
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr) {
        engine::Log::Warning("{}: no source; the interface sound {} is not played", Name(), static_cast<int>(kind));
        return;
    }
    // Each kind other than Close falls back to the click clip.
    auto clip = ClipLibrary::Get().Find(kind == UISoundKind::Close ? close : click);
    if (!clip) return;
    // With a randomness of 0.1 the pitch lands between 0.9 and 1.1.
    source->setPitch(1.0f + SoundRandom::Service().Range(-PITCH_RANDOMNESS, PITCH_RANDOMNESS));
    source->setClip(std::move(clip));
    source->Play();
}

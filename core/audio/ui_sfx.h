#pragma once

#include <string>

#include "core/audio/ui_sound_kind.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

/// The interface's click and close sounds. Buttons reach it through `ButtonClickSound`; card widgets call it on
/// their own clicks.
class UISFX final : public engine::Component {
public:
    /// How far a sound's pitch strays from 1, either way.
    static constexpr float PITCH_RANDOMNESS = 0.1f;

    /// The last `UISFX` to start; null when none lives, and callers then make no sound.
    static UISFX* Instance();

    void Start() override;

    /// Plays the kind's sound, cutting the one before.
    void PlayrAudio(UISoundKind kind);

    engine::Ref<engine::AudioSource> audioSource;
    /// Resources paths of the two clips.
    std::string click;
    std::string close;
};

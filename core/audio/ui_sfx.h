#pragma once

#include "core/audio/ui_sound_kind.h"
#include "engine/core/component.h"

/// The interface's click and close sounds. Buttons reach it through `ButtonClickSound`; card widgets call it on
/// their own clicks.
class UISFX final : public engine::Component {
public:
    /// The last `UISFX` to start; null when none lives.
    static UISFX* Instance();

    void Start() override;

    /// Plays the kind's sound, cutting the one before.
    void PlayrAudio(UISoundKind kind);
};

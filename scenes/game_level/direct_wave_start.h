#pragma once

#include <cstddef>

#include "engine/core/component.h"

/// Stands in for the match controller's start until it exists: 0.1 s after the run scene starts it enters wave
/// index 0 of the shipped waves through the match controller's `EnterLevel`, the local player with a character's
/// starting weapon (the quickest-firing one when nothing was chosen). When a wave's clock runs out the room is cleared,
/// what lies on the ground is collected and the next shipped wave begins; the run is won after the last one. The run
/// service ends it when the local player dies.
class DirectWaveStart final : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::Routine EnterFirstWave();
    /// False when the content, the spawner or the wave timer is missing.
    bool EnterWave(size_t index);
    /// The local player's character and its quickest starting weapon when nothing was chosen.
    void ChooseStart();
    void EndWave();

    bool m_playing = false;
};

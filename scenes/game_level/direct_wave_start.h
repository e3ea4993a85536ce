#pragma once

#include "engine/core/component.h"

/// Stands in for the match controller's start until it exists: 0.1 s after the run scene starts it enters wave
/// index 0 of the shipped waves the way the match controller will (the match playing, the spawner, the run
/// service, the caches, the map, the wave timer) and enters the local player with a character's starting weapon
/// (the quickest-firing one when nothing was chosen).
class DirectWaveStart final : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine EnterFirstWave();
    void EnterLocalPlayer();
};

#pragma once

#include "engine/core/component.h"

/// Stands in for the run until it exists: sizes the map as a wave entry would and walks a placeholder player
/// around it with the keyboard (WASD or the arrows), inside the map.
class ArenaPreview final : public engine::Component {
public:
    static constexpr float SPEED = 250.0f;  // pixels a second, a unit's base speed

    void Start() override;
    void Update() override;

private:
    engine::Routine EnterWave();
};

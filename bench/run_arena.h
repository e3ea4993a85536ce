#pragma once

#include "engine/core/engine.h"

class EntitySpawnerManager;
class FirstPlayerController;
class PlayerRunData;

/// The run scene as the game reaches it after start-up, past the first wave's entry and quieted: only the local
/// player stands in the arena until a benchmark places what it measures.
class RunArena {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    RunArena();

    void Step(int frames = 1);

    FirstPlayerController& LocalPlayer() const;
    EntitySpawnerManager& Spawner() const;

    /// Health no crowd wears down; takes effect at the player's next `Init`.
    static void MakeTough(PlayerRunData& runData);

private:
    engine::Engine m_engine{42u};
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/framework/app_state.h"
#include "engine/core/engine.h"
#include "engine/core/vector2.h"

class EntitySpawnerManager;
class FirstPlayerController;
class PlayerController;
class PlayerRunData;

/// The run scene as the game reaches it after start-up in the chosen mode, past the first wave's entry. Quiet, only
/// the players stand in the arena until a benchmark places what it measures; autoplayed, the autoplay bot plays the
/// run on as a person would.
class RunArena {
public:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr uint32_t SEED = 42u;

    enum class Start { Quiet, Autoplayed };

    explicit RunArena(PlayMode mode = PlayMode::Single, Start start = Start::Quiet);

    void Step(int frames = 1);
    /// Enters wave index `wave` through the match controller's entry, then quiets it.
    void EnterQuietWave(int wave);
    /// `count` shipped enemies that outlive the run, half chasers and half spitters, spawned by the spawner on
    /// random spots of the map.
    void SpawnToughCrowd(int count);
    /// Enemy projectiles in flight.
    size_t EnemyProjectiles();

    FirstPlayerController& LocalPlayer() const;
    EntitySpawnerManager& Spawner() const;

    /// Health no crowd wears down; takes effect at the player's next `Init`.
    static void MakeTough(PlayerRunData& runData);
    /// Health no crowd wears down for a player already in the wave, taken up as a stat change is.
    static void Toughen(PlayerController& player);

private:
    engine::Engine m_engine{SEED};
    std::vector<engine::Vector2> m_shots;
};

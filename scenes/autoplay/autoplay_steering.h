#pragma once

#include <optional>
#include <vector>

#include "core/run/map_mananger.h"
#include "engine/core/vector2.h"

/// What the autoplay bot sees around the local player in one frame, in world pixels.
struct SteeringSituation {
    engine::Vector2 position;
    std::vector<engine::Vector2> enemies;
    std::vector<engine::Vector2> shots;
    std::vector<engine::Vector2> pickups;
    /// The walls stand at ± these half-extents around the origin.
    engine::Vector2 mapHalfExtents;
    /// The Live circle; none outside Live mode.
    std::optional<MapMananger::CircleArea> safeArea;
    /// Where to head while no pickup lies anywhere.
    engine::Vector2 wanderPoint;
};

/// The autoplay bot's steering: a pure function of positions. Enemies and their shots push away, the nearer the
/// harder; the nearest pickup (or the wander point) pulls; the walls and the Live circle's rim push back in.
class AutoplaySteering final {
public:
    /// Enemies farther than this are ignored.
    static constexpr float ENEMY_REACH = 260.0f;
    /// Shots fly fast: only the ones about to arrive matter, but they matter most.
    static constexpr float SHOT_REACH = 140.0f;
    /// Closer than this to a wall or to the circle's rim, the bot is pushed back.
    static constexpr float EDGE_MARGIN = 120.0f;

    /// The direction to walk, of length 1, or zero when the pulls cancel out.
    static engine::Vector2 Direction(const SteeringSituation& situation);

    /// Away from every point within `reach`, each by its closeness (1 when touching, 0 at `reach`).
    static engine::Vector2 Repulsion(engine::Vector2 position, const std::vector<engine::Vector2>& points, float reach);
    /// Back from each wall closer than `EDGE_MARGIN`, by how far inside the margin the bot stands.
    static engine::Vector2 WallPush(engine::Vector2 position, engine::Vector2 halfExtents);
    /// Toward the centre once past the rim less `EDGE_MARGIN`, growing with the distance past it.
    static engine::Vector2 CirclePull(engine::Vector2 position, const MapMananger::CircleArea& area);
};

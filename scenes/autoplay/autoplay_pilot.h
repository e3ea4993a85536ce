#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/vector2.h"

class FirstPlayerController;
struct SteeringSituation;

/// The autoplay bot's hands in the arena: every frame it gathers where the enemies, their shots, the pickups, the
/// walls and the Live circle are around the local player, asks `AutoplaySteering` where to go and holds the
/// movement keys a person would hold, so the player walks through the same stick as with a keyboard. Its own
/// random stream, seeded from the run's seed, picks the wander points: the same seed gives the same walk, and
/// the game's own draws are not disturbed.
class AutoplayPilot final : public engine::Component {
public:
    /// A wander point counts as reached this close.
    static constexpr float WANDER_ARRIVAL = 40.0f;
    /// A wander point not reached by then is given up for another.
    static constexpr float WANDER_SECONDS = 4.0f;

    explicit AutoplayPilot(uint32_t seed) : m_random(seed) {}

    void Update() override;
    /// Lets go of the keys.
    void OnDisable() override;

private:
    /// Holds the keys whose directions lie within 67.5° of `direction` (one or two keys: the nearest of the
    /// eight a keyboard gives); none for zero.
    static void HoldKeysToward(engine::Vector2 direction);
    /// The local player while a match is being played and it is alive; null otherwise.
    static FirstPlayerController* PlayerToSteer();
    SteeringSituation Gather(const FirstPlayerController& player);
    /// A new wander point when there is none yet, it is reached or it took too long.
    void UpdateWanderPoint(const SteeringSituation& situation);

    engine::RandomService m_random;
    std::optional<engine::Vector2> m_wanderPoint;
    float m_wanderTime = 0.0f;
};

/*
 * Turns one frame's positions into a walking direction by adding weighted pushes and pulls and
 * normalizing the sum. Direction takes Repulsion from enemies and shots, WallPush from the map's
 * edge and, when there is a circle, CirclePull; it also adds exactly one goal, the nearest pickup
 * or, with no pickups, the wander point. Nothing is kept between calls, so equal input gives equal
 * output.
 */
#include "scenes/autoplay/autoplay_steering.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float ENEMY_WEIGHT = 1.5f;
constexpr float SHOT_WEIGHT = 3.0f;
constexpr float PICKUP_WEIGHT = 1.0f;
// Wandering is what the bot does when nothing else matters: any threat outweighs it.
constexpr float WANDER_WEIGHT = 0.4f;
constexpr float EDGE_WEIGHT = 3.0f;
// Below this the pulls cancel out and standing still is as good as any step.
constexpr float STILL_LENGTH = 0.05f;

engine::Vector2 Toward(engine::Vector2 from, engine::Vector2 to) {
    return (to - from).Normalized();
}

// Squared lengths sort the same way as real ones and save a root. On a tie the earlier point
// stays; an empty list gives no value.
std::optional<engine::Vector2> Nearest(engine::Vector2 position, const std::vector<engine::Vector2>& points) {
    std::optional<engine::Vector2> nearest;
    float best = std::numeric_limits<float>::max();
    for (engine::Vector2 point : points) {
        float distance = (point - position).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

}  // namespace

engine::Vector2 AutoplaySteering::Direction(const SteeringSituation& situation) {
    const engine::Vector2 at = situation.position;
    engine::Vector2 sum = Repulsion(at, situation.enemies, ENEMY_REACH) * ENEMY_WEIGHT +
                          Repulsion(at, situation.shots, SHOT_REACH) * SHOT_WEIGHT +
                          WallPush(at, situation.mapHalfExtents) * EDGE_WEIGHT;
    if (std::optional<engine::Vector2> pickup = Nearest(at, situation.pickups)) {
        sum = sum + Toward(at, *pickup) * PICKUP_WEIGHT;
    } else {
        sum = sum + Toward(at, situation.wanderPoint) * WANDER_WEIGHT;
    }
    if (situation.safeArea) sum = sum + CirclePull(at, *situation.safeArea) * EDGE_WEIGHT;
    return sum.Magnitude() < STILL_LENGTH ? engine::Vector2::Zero() : sum.Normalized();
}

// Pushes add up and are not averaged, so a crowd outweighs a lone enemy: at reach 260 a point 65
// away adds 0.75, and two of them on the same side add 1.5.
engine::Vector2 AutoplaySteering::Repulsion(engine::Vector2 position, const std::vector<engine::Vector2>& points,
                                            float reach) {
    engine::Vector2 push;
    for (engine::Vector2 point : points) {
        engine::Vector2 away = position - point;
        float distance = away.Magnitude();
        if (distance >= reach) continue;
        // Standing right on it, any way out will do: the same one every time keeps runs repeatable.
        engine::Vector2 direction = distance > 0.0f ? away / distance : engine::Vector2{1.0f, 0.0f};
        push = push + direction * (1.0f - distance / reach);
    }
    return push;
}

engine::Vector2 AutoplaySteering::WallPush(engine::Vector2 position, engine::Vector2 halfExtents) {
    auto axis = [](float at, float half) {
        // A half-extent below the margin shrinks the margin to itself, so the two bands at most
        // meet in the middle. With half 500 and margin 120, standing at 440 gives (440 - 380) /
        // 120 = 0.5 toward the high wall, a push of -0.5.
        float margin = std::min(EDGE_MARGIN, half);
        if (margin <= 0.0f) return 0.0f;
        float towardHigh = std::clamp((at - (half - margin)) / margin, 0.0f, 1.0f);
        float towardLow = std::clamp((-half + margin - at) / margin, 0.0f, 1.0f);
        return towardLow - towardHigh;
    };
    return {axis(position.x, halfExtents.x), axis(position.y, halfExtents.y)};
}

engine::Vector2 AutoplaySteering::CirclePull(engine::Vector2 position, const MapMananger::CircleArea& area) {
    engine::Vector2 outward = position - area.centre;
    float distance = outward.Magnitude();
    float margin = std::min(EDGE_MARGIN, area.radius * 0.5f);
    // With radius 600 the margin is 120, and at distance 540 the pull is 60 / 120 = 0.5. It is not
    // clamped: at 720, outside the rim, it is 2.
    float past = distance - (area.radius - margin);
    if (past <= 0.0f || distance <= 0.0f || margin <= 0.0f) return engine::Vector2::Zero();
    return outward / distance * -(past / margin);
}

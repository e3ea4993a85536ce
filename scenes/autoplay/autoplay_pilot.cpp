/*
 * Steers the local player by holding movement keys. Each frame runs in a fixed order: find a
 * player who can be steered, gather the surroundings, settle the wander point, then turn the
 * direction from `AutoplaySteering` into key states. The wander point and its timer are the state
 * carried from frame to frame, along with the random stream that feeds them.
 */
#include "scenes/autoplay/autoplay_pilot.h"

#include "combat/projectiles/projectiles_pool.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/map_mananger.h"
#include "core/run/pickup_base.h"
#include "core/units/entity.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "scenes/autoplay/autoplay_steering.h"

namespace {

// sin 22.5°: a key is held while the direction lies within 67.5° of it.
constexpr float KEY_SHARE = 0.38268343f;
// Wander points keep this share of the way from the centre to the edge, clear of the walls' push.
constexpr float WANDER_REACH = 0.7f;

void AppendPickups(const std::vector<engine::Ref<PickupBase>>& pickups, std::vector<engine::Vector2>& into) {
    for (const engine::Ref<PickupBase>& entry : pickups) {
        const PickupBase* pickup = entry.Get();
        if (pickup && pickup->IsActiveAndEnabled()) into.push_back(pickup->GetTransform().Position());
    }
}

}  // namespace

void AutoplayPilot::Update() {
    FirstPlayerController* player = PlayerToSteer();
    // With no one to steer, the keys are let go, and the wander point is dropped so that the next
    // walk does not head for a place picked in an earlier one.
    if (!player) {
        HoldKeysToward(engine::Vector2::Zero());
        m_wanderPoint.reset();
        return;
    }
    SteeringSituation situation = Gather(*player);
    // Must come before the dereference below: on every path it leaves `m_wanderPoint` set.
    UpdateWanderPoint(situation);
    situation.wanderPoint = *m_wanderPoint;
    HoldKeysToward(AutoplaySteering::Direction(situation));
}

// `Update` does not run on a disabled component, so keys still held would have nothing here to
// release them.
void AutoplayPilot::OnDisable() {
    HoldKeysToward(engine::Vector2::Zero());
}

void AutoplayPilot::HoldKeysToward(engine::Vector2 direction) {
    using engine::Input;
    using engine::KeyCode;
    // All four keys are written on every call, so a change of direction also releases the old
    // ones. The thresholds expect a direction of length one: (0.6, 0.8) holds D and W, while
    // (0.95, 0.31) holds D alone because 0.31 is below `KEY_SHARE`.
    Input::SetKey(KeyCode::D, direction.x > KEY_SHARE);
    Input::SetKey(KeyCode::A, direction.x < -KEY_SHARE);
    Input::SetKey(KeyCode::W, direction.y > KEY_SHARE);
    Input::SetKey(KeyCode::S, direction.y < -KEY_SHARE);
}

FirstPlayerController* AutoplayPilot::PlayerToSteer() {
    if (GameManager::MatchState() != MatchState::Playing) return nullptr;
    GameManager* match = GameManager::Instance();
    PlayerReferences* references = match ? match->LocalPlayerReferences.Get() : nullptr;
    FirstPlayerController* player = references ? references->FirstPlayer.Get() : nullptr;
    // A living player who may not move counts as none, so the keys are released meanwhile.
    return player && !player->IsDead && player->CanMove ? player : nullptr;
}

SteeringSituation AutoplayPilot::Gather(const FirstPlayerController& player) {
    SteeringSituation situation;
    situation.position = player.GetTransform().Position();
    if (EntitySpawnerManager* spawner = player.EntitySpawnerRef.Get()) {
        for (const Entity* enemy : spawner->GetllAllEnemies()) {
            // The spawner's list can still hold dead enemies; they are left out so the steering
            // does not react to them.
            if (!enemy->IsDead) situation.enemies.push_back(enemy->GetTransform().Position());
        }
    }
    if (const ProjectilesPool* pool = ProjectilesPool::Instance())
        pool->AppendEnemyProjectilePositions(situation.shots);
    if (const MainService* service = MainService::Instance()) {
        AppendPickups(service->ActiveMaterials, situation.pickups);
        AppendPickups(service->ActiveConsumables, situation.pickups);
    }
    if (const MapMananger* map = MapMananger::Instance()) {
        situation.mapHalfExtents = map->CurMapSize;
        situation.safeArea = map->LiveModeCircleArea();
    }
    return situation;
}

void AutoplayPilot::UpdateWanderPoint(const SteeringSituation& situation) {
    m_wanderTime += engine::Time::deltaTime();
    // The point is kept only while it exists, is younger than `WANDER_SECONDS` and lies farther
    // than `WANDER_ARRIVAL`. A point 30 units away is replaced at once, one 200 units away after
    // four seconds.
    if (m_wanderPoint && m_wanderTime < WANDER_SECONDS &&
        (*m_wanderPoint - situation.position).Magnitude() > WANDER_ARRIVAL)
        return;
    m_wanderTime = 0.0f;
    if (situation.safeArea) {
        // Measured from the circle's own centre: with a radius of 100 the point lies at most 70
        // from it.
        m_wanderPoint =
            situation.safeArea->centre + m_random.InsideUnitCircle() * (situation.safeArea->radius * WANDER_REACH);
        return;
    }
    const engine::Vector2 half = situation.mapHalfExtents * WANDER_REACH;
    // The map is taken as centred on the origin: half extents of 500 by 300 give x within 350 and
    // y within 210 of zero. Braces evaluate left to right, so x is drawn before y; swapping the
    // draws would change the walk a seed gives.
    m_wanderPoint = engine::Vector2{m_random.Range(-half.x, half.x), m_random.Range(-half.y, half.y)};
}

/*
 * Adds an orbit and a slowing contact to the turret, whose targeting and shooting go on unchanged.
 * Init draws the orbit, OnUpdate moves the bot along it around the player's transform, and the hit
 * box calls OnSlowHit on contact.
 */
#include "combat/structures/wandering_bot.h"

#include <cmath>
#include <numbers>

#include "combat/hit/hit_box.h"
#include "core/audio/audio_manager.h"
#include "core/framework/game_events.h"
#include "core/players/player_controller.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {

constexpr float SLOW_VOLUME_CHANGE = -0.05f;
constexpr float SLOW_PITCH_RANDOMNESS = 0.2f;

}  // namespace

void WanderingBot::Awake() {
    Turret::Awake();
    HitBox* slowBox = GetSceneObject().GetComponentInChildren<HitBox>(true);
    if (slowBox == nullptr) {
        engine::Log::Error("{}: a wandering bot has no slowing hit box", Name());
    } else {
        m_slowHitBox = *slowBox;
        // Contacts are still reported through the event, which is all the slow needs.
        slowBox->Deals_damage = false;
        slowBox->OnHitSomeThins.Add(*this, &WanderingBot::OnSlowHit);
    }
    // The call also stores the player's transform when there is one. A failure here is not final,
    // as OnUpdate asks again each frame.
    if (Anchor() == nullptr) engine::Log::Warning("{}: no local player to circle yet", Name());
}

void WanderingBot::Init() {
    Turret::Init();
    m_orbitAngle = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    m_orbitRadius = engine::Random::Range(MIN_RADIUS, MAX_RADIUS);
    // At 2 radians per second a lap takes about 3.1 seconds, at 2.5 about 2.5 seconds.
    m_angularSpeed = engine::Random::Range(MIN_ANGULAR_SPEED, MAX_ANGULAR_SPEED);
}

void WanderingBot::OnUpdate() {
    // Ticked once a frame, so it moves by the frame's time; the fixed step would make its speed follow the frame
    // rate.
    m_orbitAngle += engine::Time::deltaTime() * m_angularSpeed;
    const engine::Transform* anchor = Anchor();
    // The angle has already advanced, so without a player the bot stays put but its orbit runs on.
    if (anchor == nullptr) return;
    engine::Vector2 offset{std::cos(m_orbitAngle), std::sin(m_orbitAngle)};
    // Set from the anchor each time, not added to the old position, so no drift builds up. Angle 0
    // and radius 150 put the bot 150 to the player's +x side.
    GetTransform().SetPosition(anchor->Position() + offset * m_orbitRadius);
}

engine::Transform* WanderingBot::Anchor() {
    // The run data is consulted only while there is no live stored transform.
    if (engine::Transform* anchor = m_anchor.Get()) return anchor;
    const PlayerRunData* runData = PlayerRunData::GetLocal();
    PlayerController* player = runData ? runData->GetController() : nullptr;
    if (player != nullptr) m_anchor = player->GetTransform();
    return m_anchor.Get();
}

void WanderingBot::OnSlowHit(Unit& unit) {
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && !SlowSound.empty()) {
        audio->Play(SlowSound, unit.GetTransform().Position(), SLOW_VOLUME_CHANGE, SLOW_PITCH_RANDOMNESS, false);
    }
    unit.AddDecayingSpeed(SLOW_AMOUNT);
    GameEvents::RaiseUnitSlowed(unit);
}

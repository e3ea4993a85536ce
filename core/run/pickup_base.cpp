/*
 * Moves a dropped pickup through its phases and handles its collection. After InitData, each
 * OnUpdate runs one phase: easing to the scatter point, waiting out the delay, then accelerating
 * towards an attractor or a fixed point. A pickup that reaches its fixed point collects itself,
 * while one that follows an attractor keeps following until Pickup is called from outside. Pickup
 * lets the event's handlers run before the heal and the sound.
 */
#include "core/run/pickup_base.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/run/player_run_data.h"
#include "core/units/local_run_data.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Both distances are kept squared to match SqrMagnitude, which avoids a square root each frame.
constexpr float SCATTER_DONE_SQR_DISTANCE = 20.0f * 20.0f;
constexpr float ARRIVED_SQR_DISTANCE = 30.0f * 30.0f;
// Turns seconds into delay ticks, so the 10 starting ticks last about 0.17 seconds at any frame
// rate.
constexpr float TICKS_PER_SECOND = 60.0f;
constexpr int FOOD_HEAL = 3;
constexpr int BOX_HEAL = 3;
constexpr int LEGENDARY_BOX_HEAL = 100;
constexpr int LIVE_HEAL_FACTOR = 10;
constexpr float GOLD_PITCH_RANDOMNESS = 0.2f;

// Returns the target itself once the step covers the distance, so a fast pickup can't overshoot
// and swing back. The zero check keeps the division below valid.
engine::Vector2 MoveTowards(engine::Vector2 from, engine::Vector2 to, float maxStep) {
    engine::Vector2 offset = to - from;
    float distance = offset.Magnitude();
    if (distance <= maxStep || distance <= 0.0f) return to;
    return from + offset / distance * maxStep;
}

void Play2D(std::string_view clip, float pitchRandomness, bool forced) {
    if (clip.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play2D(clip, 0.0f, pitchRandomness, forced);
}

void PlayRandom2D(const std::vector<std::string>& clips, float pitchRandomness) {
    if (clips.empty()) return;
    Play2D(GameUtils::RandomElement(clips), pitchRandomness, false);
}

}  // namespace

// PickupType, PushBackDestination and the sprite are left as they were, so whoever reuses the
// object must set them.
void PickupBase::InitData() {
    AttractedBy = {};
    AttractSpeed = INITIAL_ATTRACT_SPEED;
    Value = 1;
    Boosted = 1;
    AttractePos = NO_ATTRACT_POINT;
    PushBack = true;
    PickupDelayTicks = INITIAL_PICKUP_DELAY_TICKS;
    m_collected = false;
}

void PickupBase::OnUpdate() {
    const float t = engine::Time::deltaTime();
    engine::Transform& placement = GetTransform();
    const engine::Vector2 position = placement.Position();
    if (PushBack && (position - PushBackDestination).SqrMagnitude() > SCATTER_DONE_SQR_DISTANCE) {
        // Covers a share of the remaining distance: with PushBackLerp 5, about 8% in a frame of
        // 1/60 second. The clamp makes a frame of 0.2 seconds or more land exactly on the
        // destination.
        placement.SetPosition(position + (PushBackDestination - position) * std::clamp(t * PushBackLerp, 0.0f, 1.0f));
        return;
    }
    if (PickupDelayTicks > 0.0f) {
        // Disable leaves the collider off, so a reused pickup becomes touchable here, when the
        // delay starts and not when it ends.
        if (engine::Collider2D* collider = PickupCollider.Get(); collider && !collider->IsEnabled()) {
            collider->SetEnabled(true);
        }
        // Ends the scatter for good; otherwise flying away from the destination would start it
        // again.
        PushBack = false;
        PickupDelayTicks -= t * TICKS_PER_SECOND;
        return;
    }
    if (const engine::Transform* attractor = AttractedBy.Get()) {
        placement.SetPosition(MoveTowards(position, attractor->Position(), t * AttractSpeed));
    } else if (AttractePos == NO_ATTRACT_POINT) {
        return;
    } else {
        placement.SetPosition(MoveTowards(position, AttractePos, t * AttractSpeed));
        if ((placement.Position() - AttractePos).SqrMagnitude() < ARRIVED_SQR_DISTANCE) {
            Pickup();
            // Leaves at once, because the handlers may already have reused this object and its
            // fresh speed must not be raised below.
            return;
        }
    }
    AttractSpeed += ATTRACT_ACCELERATION * t;
}

void PickupBase::Pickup() {
    if (m_collected) return;
    // Set before the event is raised, so a handler that calls Pickup again gets no second reward.
    m_collected = true;
    // Kept before the handlers run: a kill inside one may take this very object from its pool and re-place it
    // as another kind, which must then stay switched on.
    const DropType kind = PickupType;
    Disable();
    OnPickup.Raise(*this);
    PlayPickupEffects(kind);
}

void PickupBase::PlayPickupEffects(DropType kind) {
    switch (kind) {
        case DropType::Gold:
            PlayRandom2D(GoldPickClip, GOLD_PITCH_RANDOMNESS);
            break;
        case DropType::Food:
            HealLocalPlayer(FOOD_HEAL);
            PlayRandom2D(FruitPickClips, 0.0f);
            break;
        case DropType::Box:
            HealLocalPlayer(BOX_HEAL);
            Play2D(BoxPickClip, 0.0f, false);
            break;
        case DropType::LegendaryBox:
            HealLocalPlayer(LEGENDARY_BOX_HEAL);
            Play2D(BoxPickClip, 0.0f, false);
            break;
        case DropType::None:
            break;
    }
}

void PickupBase::Disable() {
    if (engine::Collider2D* collider = PickupCollider.Get()) collider->SetEnabled(false);
    if (engine::SpriteRenderer* sprite = PickupSprite.Get()) sprite->SetSprite(nullptr);
}

void PickupBase::HealLocalPlayer(int amount) {
    // The floor of 1 applies before the Live factor: amount 3 with "consumable_heal" at -5 heals
    // 1, or 10 in Live mode.
    int heal = std::max(1, amount + LocalRunData::OrDefaults().GetInt("consumable_heal"));
    if (AppState::Instance().IsLive()) heal *= LIVE_HEAL_FACTOR;
    GameEvents::RaisePlayerHeal(heal);
}

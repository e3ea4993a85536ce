#pragma once

#include <string>
#include <vector>

#include "core/run/drop_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// A pickup lying in the arena: materials, food, a box or a legendary box. It scatters from the corpse, waits a
/// moment, then flies to what attracts it or to a fixed point; collecting it raises `OnPickup`, heals for food and
/// boxes and plays its sound. Pooled by the run service, which also ticks it.
class PickupBase : public engine::Component {
public:
    /// `AttractePos` when the pickup has no fixed point to fly to.
    static constexpr engine::Vector2 NO_ATTRACT_POINT{0.0f, 10000.0f};
    static constexpr float INITIAL_ATTRACT_SPEED = 500.0f;
    /// Units per second added per second of flight: 20 a frame at 60 frames a second, whatever the frame rate.
    static constexpr float ATTRACT_ACCELERATION = 1200.0f;
    static constexpr float INITIAL_PICKUP_DELAY_TICKS = 10.0f;

    /// Back to a fresh drop: not attracted, value 1, scattering, the pickup delay ahead.
    virtual void InitData();
    /// One movement step with the frame's time: scatter, pickup delay, then flight.
    void OnUpdate();
    /// Collects the pickup once until the next `InitData`: switched off first, then `OnPickup`, then the heal and
    /// the sound of its kind as it was when collected.
    void Pickup();
    /// Collider off, sprite cleared.
    void Disable();
    /// Heals the local player, whoever collected: max(1, amount + "consumable_heal"), ten times that in Live mode.
    void HealLocalPlayer(int amount);

    bool IsCollected() const { return m_collected; }

    // Authored.
    std::string BoxPickClip;
    std::vector<std::string> FruitPickClips;
    std::vector<std::string> GoldPickClip;
    engine::Ref<engine::SpriteRenderer> PickupSprite;
    engine::Ref<engine::Collider2D> PickupCollider;

    DropType PickupType = DropType::Gold;
    /// Materials carried.
    int Value = 1;
    /// Multiplier the floating text shows: 2 with banked materials, doubled again by a doubling roll.
    int Boosted = 1;
    bool PushBack = true;
    engine::Vector2 PushBackDestination;
    float PushBackLerp = 5.0f;
    float PickupDelayTicks = INITIAL_PICKUP_DELAY_TICKS;
    /// What the pickup flies to; none (or gone) lets it rest or fly to `AttractePos`.
    engine::Ref<engine::Transform> AttractedBy;
    engine::Vector2 AttractePos = NO_ATTRACT_POINT;
    /// Units per second.
    float AttractSpeed = INITIAL_ATTRACT_SPEED;
    /// A box for the level-up page.
    bool ToBeProcessedAtEndOfWave = false;
    /// Raised first when collected; the run service subscribes before anyone else.
    engine::Event<PickupBase&> OnPickup;

private:
    void PlayPickupEffects(DropType kind);

    // Two collect areas can touch a pickup in one physics step; only the first counts.
    bool m_collected = false;
};

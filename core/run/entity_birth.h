#pragma once

#include <string>

#include "core/run/spawn_request.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

/// The flickering marker shown where an entity is about to appear. The spawner ticks it; when its time is up it
/// hands its request back through the timeout call. Pooled: hidden between births.
class EntityBirth final : public engine::Component {
public:
    /// Ticks a marker flickers before its entity appears, and again after a blocked marker moved.
    static constexpr float BIRTH_TICKS = 60.0f;
    static constexpr float DIM_ALPHA = 0.25f;
    /// Ticks of one dim span; each is followed by a single full-alpha frame.
    static constexpr float DIM_SPAN_TICKS = 6.0f;

    /// Whatever collider enters or leaves the marker's trigger counts toward `IsBlocked`.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// One frame of flicker (the spawner calls it while the match plays). When the time is up, a blocked enemy
    /// marker moves to a random map point and starts over; any other marker hides and runs the timeout call.
    void FlickerUpdate();
    /// Forgets the request and hides the marker, without a birth.
    void QueueFree();
    /// Starts a birth for `request` (the marker is no longer counted as blocked).
    void SetEntity(SpawnRequest request);
    /// Shows the marker in `MarkerColor` at a random turn and plays the begin sound.
    void BeginBirth();
    /// `owner.handler` runs once, when this birth ends; skipped once `owner` is gone.
    template <class T>
    void SetBirthTimeoutCall(T& owner, void (T::*handler)(EntityBirth&, const SpawnRequest&)) {
        m_onBirthTimeout.Clear();
        m_onBirthTimeout.Add(owner, handler);
    }

    /// Whether a collider is inside the marker now.
    bool IsBlocked() const { return m_blockers > 0; }

    // Authored.
    engine::Ref<engine::SpriteRenderer> MarkerSprite;
    std::string BirthBeiginSound;
    std::string BirthEndSound;
    /// Ticks left before the entity appears.
    float TimeBeforeSpawn = BIRTH_TICKS;

    engine::Color MarkerColor;
    /// Ticks left of the first full-alpha span; not renewed within a birth.
    float BrightTicks = 0.0f;
    /// Ticks left of the current dim span.
    float DimTicks = 0.0f;
    SpawnRequest Request;

private:
    void EndBirth();
    void PlaySound(const std::string& clip, float volumeChange) const;

    // Counted rather than flagged: two units overlapping the marker, one leaving, still block it.
    int m_blockers = 0;
    engine::Event<EntityBirth&, const SpawnRequest&> m_onBirthTimeout;
};

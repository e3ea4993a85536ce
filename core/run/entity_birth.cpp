/*
 * Counts down one spawn marker and shows the countdown as a flicker. SetEntity stores the request
 * and shows the marker, FlickerUpdate spends its ticks, and the end either moves a blocked enemy
 * marker or hides the marker and hands the request to the timeout call. Trigger callbacks keep the
 * count of overlapping colliders that this decision reads.
 */
#include "core/run/entity_birth.h"

#include "core/audio/audio_manager.h"
#include "core/framework/game_utils.h"
#include "core/framework/ticks.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float BEGIN_VOLUME_CHANGE = 0.0f;
constexpr float END_VOLUME_CHANGE = -0.15f;
constexpr float PITCH_RANDOMNESS = 0.2f;
// A relocated marker keeps this far from the map's edge.
constexpr int RELOCATION_MARGIN = 64;

}  // namespace

void EntityBirth::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    ++m_blockers;
}

void EntityBirth::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    --m_blockers;
}

void EntityBirth::SetEntity(SpawnRequest request) {
    // The marker comes back from its pool hidden, so nothing overlaps it any more.
    m_blockers = 0;
    Request = std::move(request);
    BeginBirth();
}

void EntityBirth::BeginBirth() {
    // With 60 ticks left the marker stays bright for about 18.5 ticks before its first dim span.
    BrightTicks = TimeBeforeSpawn / 3.25f;
    if (engine::SpriteRenderer* sprite = MarkerSprite.Get()) sprite->SetColor(MarkerColor);
    GetSceneObject().SetActive(true);
    GetTransform().SetRotation(engine::Random::Range(0.0f, 360.0f));
    PlaySound(BirthBeiginSound, BEGIN_VOLUME_CHANGE);
}

void EntityBirth::FlickerUpdate() {
    const float ticks = engine::Time::deltaTime() * TICKS_PER_SECOND;
    if (TimeBeforeSpawn > 0.0f) {
        TimeBeforeSpawn -= ticks;
        engine::SpriteRenderer* sprite = MarkerSprite.Get();
        engine::Color color = sprite ? sprite->GetColor() : MarkerColor;
        float alpha = color.a;
        // The sprite's alpha is itself the flicker state, so nothing else may rewrite it while a
        // birth runs.
        if (alpha <= DIM_ALPHA) {
            DimTicks -= ticks;
            if (DimTicks <= 0.0f) alpha = 1.0f;
        } else {
            // Once used up this stays at or below zero, so after a dim span the marker is bright
            // for one frame and dims again on the next.
            BrightTicks -= ticks;
            if (BrightTicks <= 0.0f) {
                DimTicks = DIM_SPAN_TICKS;
                alpha = DIM_ALPHA;
            }
        }
        if (sprite) sprite->SetColor(color.WithAlpha(alpha));
    }
    if (TimeBeforeSpawn <= 0.0f) EndBirth();
}

void EntityBirth::EndBirth() {
    // Refilled before the branch, so a marker that moves flickers for another full span.
    TimeBeforeSpawn = BIRTH_TICKS;
    // Bosses, neutrals and structures appear even when blocked. The early return below keeps the
    // request and the timeout call for the next attempt.
    if (IsBlocked() && Request.Kind == UnitKind::ENEMY) {
        // Enemies never appear inside a unit: they try elsewhere.
        Request.Position = GameUtils::RandomMapPosition(RELOCATION_MARGIN);
        GetTransform().SetPosition(Request.Position);
        return;
    }
    PlaySound(BirthEndSound, END_VOLUME_CHANGE);
    GetSceneObject().SetActive(false);
    // The call gets the request; the marker, back in its pool, keeps none.
    SpawnRequest request = std::move(Request);
    Request = {};
    m_onBirthTimeout.Raise(*this, request);
    m_onBirthTimeout.Clear();
}

void EntityBirth::QueueFree() {
    Request = {};
    GetSceneObject().SetActive(false);
}

void EntityBirth::PlaySound(const std::string& clip, float volumeChange) const {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(clip, GetTransform().Position(), volumeChange, PITCH_RANDOMNESS, false);
}

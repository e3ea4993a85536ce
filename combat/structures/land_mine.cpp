/*
 * Runs a mine from two trigger events relayed by a child object: an enter presses it, an exit sets
 * it off and kills it. The pressed state is held in the body's sprite alone, so Press, IsPressed
 * and Init must agree on which sprite is showing. A dead mine ignores both events.
 */
#include "combat/structures/land_mine.h"

#include "combat/projectiles/player_explosion.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/audio/audio_manager.h"
#include "core/framework/game_utils.h"
#include "core/framework/on_trigger_event.h"
#include "core/players/player_controller.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float PRESS_VOLUME_CHANGE = -0.05f;
// Wider than other sounds' 0.2, as the mines always had.
constexpr float PRESS_PITCH_RANDOMNESS = 2.0f;

}  // namespace

void LandMine::Awake() {
    Structure::Awake();
    OnTriggerEvent* relay = GetSceneObject().GetComponentInChildren<OnTriggerEvent>(true);
    if (relay == nullptr) {
        engine::Log::Error("{}: a land mine has no trigger relay; nothing can set it off", Name());
        return;
    }
    m_trigger = *relay;
    relay->AddTriggerEnterListener(*this, &LandMine::Press);
    relay->AddTriggerExitListener(*this, &LandMine::Explode);
    if (!PressedSprite) engine::Log::Warning("{}: a land mine has no pressed sprite", Name());
}

void LandMine::Init() {
    Structure::Init();
    engine::SpriteRenderer* body = Body();
    // The saved sprite is null until the first press, so a mine that was never pressed keeps the
    // sprite it has.
    if (m_unpressedSprite && body != nullptr) body->SetSprite(m_unpressedSprite);
}

bool LandMine::IsPressed() const {
    const engine::SpriteRenderer* body = Body();
    return body != nullptr && PressedSprite && body->GetSprite() == PressedSprite;
}

void LandMine::Press(engine::Collider2D& /*other*/) {
    engine::SpriteRenderer* body = Body();
    // A second unit stepping on a pressed mine stops here, so the sound does not repeat and the
    // saved sprite is not overwritten with the pressed one.
    if (IsDead || IsPressed() || body == nullptr) return;
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && !PressedSounds.empty()) {
        audio->Play(GameUtils::RandomElement(PressedSounds), GetTransform().Position(), PRESS_VOLUME_CHANGE,
                    PRESS_PITCH_RANDOMNESS, false);
    }
    if (!PressedSprite) return;
    // Must be read before the swap below, since Init restores the mine from it.
    m_unpressedSprite = body->GetSprite();
    body->SetSprite(PressedSprite);
}

void LandMine::Explode(engine::Collider2D& /*other*/) {
    if (IsDead) return;
    ProjectilesPool* pool = ProjectilesPool::Instance();
    PlayerExplosion* explosion = pool ? pool->DequeueExplosion() : nullptr;
    const PlayerRunData* runData = PlayerRunData::GetLocal();
    // The explosion needs all three: the pool's object, the player it is credited to and the stats
    // its damage comes from.
    if (explosion == nullptr || runData == nullptr || !WeaponsStats) {
        engine::Log::Warning("{}: no explosion, local player or stats for the mine to go off with", Name());
    } else {
        explosion->GetTransform().SetPosition(GetTransform().Position());
        explosion->SetDamage(runData->GetController(), WeaponsStats->damage, 1.0f, 0.0f, 0.0f, std::nullopt, false, {});
        explosion->SetArea(*runData, ExplosionAreaFactor);
    }
    // Runs on both branches, so a mine that could not explode is still used up.
    Die(nullptr, {}, false);
}

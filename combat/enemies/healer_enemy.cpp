/*
 * Heals enemies through a trigger area: `Init` subscribes to the area, entering colliders arrive
 * in the handler, and `Die` unsubscribes. Health is written straight into the patient's current
 * stats, and events tell the rest of the game.
 */
#include "combat/enemies/healer_enemy.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/framework/game_events.h"
#include "core/framework/on_trigger_event.h"
#include "core/run/player_run_data.h"
#include "core/units/find_in_parents.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"

namespace {

constexpr float HEAL_VOLUME_CHANGE = -0.1f;
constexpr float HEAL_PITCH_RANDOMNESS = 0.2f;

}  // namespace

void HealerEnemy::Init() {
    MonsterController::Init();
    if (::OnTriggerEvent* area = OnTriggerEvent.Get()) {
        // Added on each `Init` and taken off in `Die`; without that pairing a reused healer would
        // heal twice per entry.
        area->AddTriggerEnterListener(*this, &HealerEnemy::OnHealAreaEntered);
    } else {
        engine::Log::Error("{}: no healing area; it heals nobody", Name());
    }
}

void HealerEnemy::OnHealAreaEntered(engine::Collider2D& other) {
    // Players, projectiles and structures walk through the area too.
    MonsterController* patient = FindInParents<MonsterController>(other.GetSceneObject());
    // `IsDead` here is the healer's own state. A patient at full health ends the call before any
    // sound or event.
    if (!patient || IsDead || patient->CurrentStats.health >= patient->MaxStats.health) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(HealSound, GetTransform().Position(), HEAL_VOLUME_CHANGE, HEAL_PITCH_RANDOMNESS, false);
    // With the default values in wave 3 the heal is 100 + 10 × 3 = 130: a patient at 50 of 150
    // would reach 180 and is held at 150.
    const float healed = static_cast<float>(patient->CurrentStats.health) + Heal +
                         HealIncreaseEachWave * static_cast<float>(PlayerRunData::CurrentWave);
    patient->CurrentStats.health = static_cast<int>(std::min(healed, static_cast<float>(patient->MaxStats.health)));
    // Raised once for the healer and once for the patient, so a listener hears two events per
    // heal.
    GameEvents::RaiseEnemyHealed(*this);
    GameEvents::RaiseEnemyHealed(*patient);
}

void HealerEnemy::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    MonsterController::Die(killer, push, cleanUp);
    if (::OnTriggerEvent* area = OnTriggerEvent.Get())
        area->RemoveTriggerEnterListener(*this, &HealerEnemy::OnHealAreaEntered);
}

/*
 * Boosts enemies standing in its trigger area, one at a time. The area's enter and exit listeners
 * keep a list of enemies, and a routine started by each `Init` draws from that list at a fixed
 * interval. `Die` turns the area off, empties the list and stops the routine, so nothing of one
 * life carries over into the next.
 */
#include "combat/enemies/buffer.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/framework/game_events.h"
#include "core/framework/on_trigger_event.h"
#include "core/units/find_in_parents.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"

namespace {

constexpr std::string_view BOOST_ROUTINE = "BoostRoutine";
constexpr float BOOST_PITCH_RANDOMNESS = 0.2f;

}  // namespace

void Buffer::Start() {
    MonsterController::Start();
    // Added here and not in `Init`, which runs at every spawn and would add the listeners again.
    if (::OnTriggerEvent* area = OnTriggerEvent.Get()) {
        area->AddTriggerEnterListener(*this, &Buffer::OnBoostAreaEntered);
        area->AddTriggerExitListener(*this, &Buffer::OnBoostAreaExited);
    }
}

void Buffer::Init() {
    MonsterController::Init();
    if (::OnTriggerEvent* area = OnTriggerEvent.Get()) {
        area->SetColliderState(true);
    } else {
        engine::Log::Error("{}: no boosting area; it boosts nobody", Name());
    }
    // Stopped first, so that a respawn never leaves two boost loops running.
    StopRoutine(BOOST_ROUTINE);
    StartRoutine(BOOST_ROUTINE, BoostRoutine());
}

void Buffer::OnBoostAreaEntered(engine::Collider2D& other) {
    // Players, projectiles and structures walk through the area too; an enemy with several colliders joins once.
    MonsterController* enemy = FindInParents<MonsterController>(other.GetSceneObject());
    if (!enemy || enemy->IsDead) return;
    const engine::Ref<MonsterController> entry(enemy);
    if (std::ranges::find(m_enemiesInArea, entry) == m_enemiesInArea.end()) m_enemiesInArea.push_back(entry);
}

void Buffer::OnBoostAreaExited(engine::Collider2D& other) {
    MonsterController* enemy = FindInParents<MonsterController>(other.GetSceneObject());
    // Unlike on entry, a dead enemy is not turned away here, so its entry is still removed.
    if (!enemy) return;
    std::erase(m_enemiesInArea, engine::Ref<MonsterController>(enemy));
}

engine::Routine Buffer::BoostRoutine() {
    co_await engine::WaitForSeconds{FIRST_BOOST_DELAY};
    // Turns come 0.25, 4.25 and 8.25 seconds after the start, and so on; one that finds the area
    // empty passes without a boost.
    while (!IsDead) {
        BoostOneEnemy();
        co_await engine::WaitForSeconds{BOOST_INTERVAL};
    }
}

void Buffer::BoostOneEnemy() {
    if (m_enemiesInArea.empty()) return;
    // Relies on the draw leaving out its upper end: with 3 members the pick must be 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(m_enemiesInArea.size()));
    MonsterController* member = m_enemiesInArea[static_cast<size_t>(pick)].Get();
    // A member can die or vanish while it is listed, so its state is checked again at the draw.
    if (!member || member->IsDead || !member->TheEnemyCanBeBoosted()) return;
    member->UpdateStats(HpBoost, DamageBoost, SpeedBoost);
    GameEvents::RaiseEnemyBoosted(*member);
    GameEvents::RaiseEnemyBoosted(*this);
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(BoostSound, GetTransform().Position(), 0.0f, BOOST_PITCH_RANDOMNESS, false);
    member->SetBoosted();
}

void Buffer::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    MonsterController::Die(killer, push, cleanUp);
    // The area goes off before the list is emptied, so that no late entry fills it again.
    if (::OnTriggerEvent* area = OnTriggerEvent.Get()) area->SetColliderState(false);
    m_enemiesInArea.clear();
    StopRoutine(BOOST_ROUTINE);
}

/*
 * Runs one routine per life that adds bonus speed at intervals, up to a limit. Touching something
 * clears the bonus and the count but leaves the routine running, so the build-up starts over.
 */
#include "combat/enemies/pursuer.h"

#include "core/audio/audio_manager.h"
#include "core/framework/game_events.h"
#include "engine/core/transform.h"

namespace {

constexpr std::string_view BOOST_ROUTINE = "BoostRoutine";
constexpr float BOOST_VOLUME_CHANGE = -0.1f;
constexpr float BOOST_PITCH_RANDOMNESS = 0.2f;

}  // namespace

void Pursuer::Init() {
    MonsterController::Init();
    ResetBoosts();
    // Stopped before it is started, so a repeated `Init` never leaves two loops boosting at once.
    StopRoutine(BOOST_ROUTINE);
    StartRoutine(BOOST_ROUTINE, BoostRoutine());
}

engine::Routine Pursuer::BoostRoutine() {
    while (!IsDead) {
        co_await engine::WaitForSeconds{BOOST_INTERVAL};
        // Death may have come during the wait.
        if (IsDead) break;
        // Keeps looping at the limit instead of ending, because a touch resets the count and
        // boosts must resume. By default 10 boosts of 45 add up to 450.
        if (m_boostsTaken >= static_cast<float>(MaxSpeedBoosts)) continue;
        BonusSpeed += SpeedOnBoost;
        m_boostsTaken += 1.0f;
        GameEvents::RaiseEnemyBoosted(*this);
        if (AudioManager* audio = AudioManager::Instance())
            audio->Play(SpeedBoostSound, GetTransform().Position(), BOOST_VOLUME_CHANGE, BOOST_PITCH_RANDOMNESS, false);
    }
}

void Pursuer::OnHitSomething(Unit& unit) {
    MonsterController::OnHitSomething(unit);
    ResetBoosts();
}

void Pursuer::ResetBoosts() {
    m_boostsTaken = 0.0f;
    BonusSpeed = 0;
}

void Pursuer::Die(Unit* killer, engine::Vector2 push, bool cleanUp) {
    MonsterController::Die(killer, push, cleanUp);
    // Only its own routine: the hit flash and the burning ticks of the unit end on their own.
    StopRoutine(BOOST_ROUTINE);
}

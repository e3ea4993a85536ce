/*
 * Tests a phase's two triggers, of which either is enough; both limits are inclusive.
 */
#include "combat/enemies/bosses/boss_state.h"

bool BossState::IsDue(int health, int maxHealth, float seconds) const {
    return static_cast<float>(health) <= HpStart * static_cast<float>(maxHealth) || seconds >= TimerStart;
}

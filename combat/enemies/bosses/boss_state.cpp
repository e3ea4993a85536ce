#include "combat/enemies/bosses/boss_state.h"
#include "combat/hit/hit_box.h"  // TEMP-HITBOX

bool BossState::IsDue(int health, int maxHealth, float seconds) const {
    return static_cast<float>(health) <= HpStart * static_cast<float>(maxHealth) || seconds >= TimerStart;
}

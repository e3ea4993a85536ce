#include "combat/enemies/bosses/monk_boss.h"

namespace {

constexpr float SLOW_SPEED_FACTOR = -0.5f;
constexpr float FAST_SPEED_FACTOR = 0.5f;

}  // namespace

void MonkBoss::OnStateChange(int index) {
    Boss::OnStateChange(index);
    // From the scaled speed each time, so the phases never compound.
    if (index == 0 || index == 2) ScaleCombatStats(0.0f, SLOW_SPEED_FACTOR, 0.0f);
    if (index == 1) ScaleCombatStats(0.0f, FAST_SPEED_FACTOR, 0.0f);
}

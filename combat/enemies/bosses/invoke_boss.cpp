/*
 * Adds the speed-up on entering phase 1, after the base phase change has run.
 */
#include "combat/enemies/bosses/invoke_boss.h"

namespace {

constexpr float SECOND_PHASE_SPEED_FACTOR = 1.5f;

}  // namespace

void InvokeBoss::OnStateChange(int index) {
    Boss::OnStateChange(index);
    if (index == 1) ScaleCombatStats(0.0f, SECOND_PHASE_SPEED_FACTOR, 0.0f);
}

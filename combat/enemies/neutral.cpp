/*
 * Counts hurts since `Init` and dies on reaching the limit, or on the first hurt when the run has
 * `one_shot_trees`.
 */
#include "combat/enemies/neutral.h"

#include "core/run/player_run_data.h"
#include "core/units/local_run_data.h"

void Neutral::Init() {
    Unit::Init();
    InitCurrentStats();
    m_hitCount = 0;
}

void Neutral::OnHurt() {
    Unit::OnHurt();
    ++m_hitCount;
    const bool felled =
        m_hitCount >= NumberOfHitsBeforeDying || LocalRunData::OrDefaults().GetInt("one_shot_trees") > 0;
    // Skips a second death if the object is already dead.
    if (!IsDead && felled) Die(nullptr, engine::Vector2::Zero(), false);
}

/*
 * Picks the run data that unit rules read, so callers never handle a missing player.
 */
#include "core/units/local_run_data.h"

#include <memory>

#include "core/run/player_run_data.h"

const PlayerRunData& LocalRunData::OrDefaults() {
    if (const PlayerRunData* local = PlayerRunData::GetLocal()) return *local;
    // Built on the first call without a local player, then shared.
    static const std::unique_ptr<PlayerRunData> defaults = [] {
        auto fresh = std::make_unique<PlayerRunData>(std::weak_ptr<PlayerEntry>{});
        fresh->InitStats();
        return fresh;
    }();
    return *defaults;
}

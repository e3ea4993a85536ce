#include "combat/effects/projectiles_on_hit_effect.h"

#include "core/run/player_run_data.h"

std::vector<std::string> ProjectilesOnHitEffect::GetTextArgs(PlayerRunData& runData) {
    return ProjectileArgs(runData, weaponStats.get());
}

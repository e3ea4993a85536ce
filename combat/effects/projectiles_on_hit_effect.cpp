#include "combat/effects/projectiles_on_hit_effect.h"

std::vector<std::string> ProjectilesOnHitEffect::GetTextArgs(PlayerRunData& runData) {
    return ProjectileArgs(runData, weaponStats.get());
}

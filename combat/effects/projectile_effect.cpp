#include "combat/effects/projectile_effect.h"

#include "core/run/player_run_data.h"

void ProjectileEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, Key);
}

void ProjectileEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, Key);
}

std::vector<std::string> ProjectileEffect::GetTextArgs(PlayerRunData& runData) {
    return ProjectileArgs(runData, WeaponStats.get());
}

#include "combat/effects/projectile_effect.h"

void ProjectileEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, Key);
}

void ProjectileEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, Key);
}

std::vector<std::string> ProjectileEffect::GetTextArgs(PlayerRunData& runData) {
    return ProjectileArgs(runData, WeaponStats.get());
}

/*
 * Adds the effect to the run list named by Key, removes it again, and describes the shots from its
 * ranged stats. Key must stay the same between apply and unapply, or the removal looks in another
 * list.
 */
#include "combat/effects/projectile_effect.h"

#include "core/content/effect_kind_registry.h"
#include "core/content/weapon_stats_reader.h"

void ProjectileEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, Key);
}

void ProjectileEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, Key);
}

std::vector<std::string> ProjectileEffect::GetTextArgs(PlayerRunData& runData) {
    return ProjectileArgs(runData, WeaponStats.get());
}

void ProjectileEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<ProjectileEffect>("ProjectileEffect", ReadOwnFields);
}

void ProjectileEffect::ReadOwnFields(RecordFields& fields, ProjectileEffect& effect) {
    // Stats are replaced as a whole object, not filled in place.
    effect.WeaponStats = WeaponStatsReader::ReadRangedRecord(fields, "WeaponStats");
    fields.Read("AutoTargetEnemy", effect.AutoTargetEnemy);
}

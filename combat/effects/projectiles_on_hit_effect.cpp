/*
 * Reads and describes the projectiles that a weapon's hits release. Nothing goes into the run
 * data, as apply and unapply come from NullEffect.
 */
#include "combat/effects/projectiles_on_hit_effect.h"

#include "core/content/effect_kind_registry.h"
#include "core/content/weapon_stats_reader.h"

std::vector<std::string> ProjectilesOnHitEffect::GetTextArgs(PlayerRunData& runData) {
    return ProjectileArgs(runData, weaponStats.get());
}

void ProjectilesOnHitEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<ProjectilesOnHitEffect>(
        "ProjectilesOnHitEffect", [](RecordFields& fields, ProjectilesOnHitEffect& effect) {
            // The field name starts in lower case here, unlike the "WeaponStats" of
            // ProjectileEffect.
            effect.weaponStats = WeaponStatsReader::ReadRangedRecord(fields, "weaponStats");
            fields.Read("AutoTargetEnemy", effect.AutoTargetEnemy);
        });
}

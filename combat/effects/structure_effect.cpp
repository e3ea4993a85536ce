/*
 * Adds a structure to the run's "structures" list while applied, and reads its template, stats and
 * nested effects from the content record.
 */
#include "combat/effects/structure_effect.h"

#include "combat/weapons/ranged_weapon_stats.h"
#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"
#include "core/content/weapon_stats_reader.h"

// These members are defaulted here, where the ranged stats header makes RangedWeaponStats a
// complete type; the class header just declares it.
StructureEffect::StructureEffect() = default;
StructureEffect::~StructureEffect() = default;
// Clone goes through this copy, so a clone shares the same Stats object. Declaring the copy
// operations also means that moves fall back to copying.
StructureEffect::StructureEffect(const StructureEffect&) = default;
StructureEffect& StructureEffect::operator=(const StructureEffect&) = default;

void StructureEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, "structures");
}

void StructureEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, "structures");
}

void StructureEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<StructureEffect>("StructureEffect", ReadOwnFields);
}

void StructureEffect::ReadOwnFields(RecordFields& fields, StructureEffect& effect) {
    fields.ReadInRange("SpawnCooldown", effect.SpawnCooldown, ContentRanges::SPAWN_TICKS);
    fields.ReadTemplate("Template", effect.Template);
    effect.Stats = WeaponStatsReader::ReadRangedRecord(fields, "Stats");
    fields.Read("SpawnAroundPlayer", effect.SpawnAroundPlayer);
    fields.Read("CanBeGrouped", effect.CanBeGrouped);
    fields.ReadReferences("Effects", effect.Effects);
}

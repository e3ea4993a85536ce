#include "combat/effects/structure_effect.h"

#include "combat/weapons/ranged_weapon_stats.h"

StructureEffect::StructureEffect() = default;
StructureEffect::~StructureEffect() = default;
StructureEffect::StructureEffect(const StructureEffect&) = default;
StructureEffect& StructureEffect::operator=(const StructureEffect&) = default;

void StructureEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, "structures");
}

void StructureEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, "structures");
}

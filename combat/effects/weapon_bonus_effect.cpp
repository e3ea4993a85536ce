/*
 * Registers the kind "WeaponBonusEffect" without a field reader of its own.
 */
#include "combat/effects/weapon_bonus_effect.h"

#include "core/content/effect_kind_registry.h"

void WeaponBonusEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<WeaponBonusEffect>("WeaponBonusEffect");
}

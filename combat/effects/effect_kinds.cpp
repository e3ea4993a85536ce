/*
 * Hands one registry to the static registration function of each effect kind, so that a single
 * call fills it with the whole list. Control runs straight down from the plain `Effect` to the
 * last kind, with no branch and no result to check, and the registry is the only thing the calls
 * share. The details of a registration stay in the kind's own class, which is why this unit
 * includes the header of every class it names while `effect_kinds.h` gets by with a forward
 * declaration.
 */
#include "combat/effects/effect_kinds.h"

#include "combat/effects/alien_eyes_effect.h"
#include "combat/effects/burn_chance_effect.h"
#include "combat/effects/burning_effect.h"
#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/class_bonus_effect.h"
#include "combat/effects/convert_stat_effect.h"
#include "combat/effects/deal_damage_when_death_effect.h"
#include "combat/effects/deal_damage_when_pickup_gold_effect.h"
#include "combat/effects/effect.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/gain_stat_every_killed_enemies_effect.h"
#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/effects/healing_effect.h"
#include "combat/effects/hp_cap_effect.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/mix_effect.h"
#include "combat/effects/null_effect.h"
#include "combat/effects/pacifist_effect.h"
#include "combat/effects/projectile_effect.h"
#include "combat/effects/projectiles_on_hit_effect.h"
#include "combat/effects/remove_speed_effect.h"
#include "combat/effects/replace_effect.h"
#include "combat/effects/slow_in_zone_effect.h"
#include "combat/effects/starting_item_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/stat_gains_modification_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/effects/structure_effect.h"
#include "combat/effects/tier_effect.h"
#include "combat/effects/turret_effect.h"
#include "combat/effects/weapon_bonus_effect.h"
#include "combat/effects/weapon_stack_effect.h"

// The caller keeps ownership of the registry; it is passed on by reference, so each call receives
// the same object. A new kind needs its include above and a line here. `RegisterKind` is a static
// member of `Effect`, so a derived class that does not declare its own still compiles in this
// list: the name then resolves to the inherited function, and the registration of plain `Effect`
// runs again in place of the new kind's.
void EffectKinds::RegisterAll(EffectKindRegistry& kinds) {
    Effect::RegisterKind(kinds);
    StatEffect::RegisterKind(kinds);
    StatWithMaxEffect::RegisterKind(kinds);
    StatGainsModificationEffect::RegisterKind(kinds);
    ConvertStatEffect::RegisterKind(kinds);
    ChanceStatDamageEffect::RegisterKind(kinds);
    ClassBonusEffect::RegisterKind(kinds);
    GainStatEveryKilledEnemiesEffect::RegisterKind(kinds);
    GainStatForEveryStatEffect::RegisterKind(kinds);
    HpCapEffect::RegisterKind(kinds);
    HealingEffect::RegisterKind(kinds);
    PacifistEffect::RegisterKind(kinds);
    ReplaceEffect::RegisterKind(kinds);
    TierEffect::RegisterKind(kinds);
    MixEffect::RegisterKind(kinds);
    StartingItemEffect::RegisterKind(kinds);
    DealDamageWhenDeathEffect::RegisterKind(kinds);
    DealDamageWhenPickupGoldEffect::RegisterKind(kinds);
    NullEffect::RegisterKind(kinds);
    ProjectileEffect::RegisterKind(kinds);
    AlienEyesEffect::RegisterKind(kinds);
    ProjectilesOnHitEffect::RegisterKind(kinds);
    ExplodingEffect::RegisterKind(kinds);
    ItemExplodingEffect::RegisterKind(kinds);
    WeaponStackEffect::RegisterKind(kinds);
    RemoveSpeedEffect::RegisterKind(kinds);
    BurnChanceEffect::RegisterKind(kinds);
    BurningEffect::RegisterKind(kinds);
    SlowInZoneEffect::RegisterKind(kinds);
    StructureEffect::RegisterKind(kinds);
    TurretEffect::RegisterKind(kinds);
    WeaponBonusEffect::RegisterKind(kinds);
}

/*
 * Registers a kind whose apply and unapply come from NullEffect.
 */
#include "combat/effects/slow_in_zone_effect.h"

#include "core/content/effect_kind_registry.h"

void SlowInZoneEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<SlowInZoneEffect>("SlowInZoneEffect");
}

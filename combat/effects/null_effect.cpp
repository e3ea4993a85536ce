/*
 * Supplies the empty apply and unapply that kinds read directly from a weapon inherit.
 */
#include "combat/effects/null_effect.h"

#include "core/content/effect_kind_registry.h"

void NullEffect::ApplyEffect(PlayerRunData& /*runData*/) {}

void NullEffect::UnapplyEffect(PlayerRunData& /*runData*/) {}

void NullEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<NullEffect>("NullEffect");
}

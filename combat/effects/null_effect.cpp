#include "combat/effects/null_effect.h"

void NullEffect::ApplyEffect(PlayerRunData& /*runData*/) {}

void NullEffect::UnapplyEffect(PlayerRunData& /*runData*/) {}

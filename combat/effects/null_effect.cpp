#include "combat/effects/null_effect.h"

#include "core/run/player_run_data.h"

void NullEffect::ApplyEffect(PlayerRunData& /*runData*/) {}

void NullEffect::UnapplyEffect(PlayerRunData& /*runData*/) {}

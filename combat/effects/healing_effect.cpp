#include "combat/effects/healing_effect.h"

#include <algorithm>

#include "core/content/effect_kind_registry.h"
#include "core/framework/game_events.h"
#include "core/run/player_run_data.h"

// The amount is taken from the run at apply time and overwrites value. The minimum of 1 goes into
// the event alone: a stored 0 heals 1 while value stays 0.
void HealingEffect::ApplyEffect(PlayerRunData& runData) {
    value = runData.GetInt("consumable_heal");
    GameEvents::RaisePlayerHeal(std::max(1, value));
}

void HealingEffect::UnapplyEffect(PlayerRunData& /*runData*/) {}

void HealingEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<HealingEffect>("HealingEffect");
}

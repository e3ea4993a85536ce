/*
 * Swaps a run value and puts the old one back. Replacements of the same key must be undone in
 * reverse order.
 */
#include "combat/effects/replace_effect.h"

#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"

void ReplaceEffect::ApplyEffect(PlayerRunData& runData) {
    // Must precede the write, which destroys the old value.
    BaseValue = runData.GetInt(Key);
    runData.SetInt(Key, value);
}

void ReplaceEffect::UnapplyEffect(PlayerRunData& runData) {
    runData.SetInt(Key, BaseValue);
}

void ReplaceEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<ReplaceEffect>("ReplaceEffect");
}

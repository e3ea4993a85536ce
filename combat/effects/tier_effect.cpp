/*
 * Turns the inherited `value` into a single text argument, its tier numeral, and registers the
 * kind under "TierEffect".
 */
#include "combat/effects/tier_effect.h"

#include "combat/text/game_ui_text.h"
#include "core/content/effect_kind_registry.h"

std::vector<std::string> TierEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {GameUIText::TierNumeral(value)};
}

void TierEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<TierEffect>("TierEffect");
}

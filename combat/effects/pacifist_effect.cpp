/*
 * Registers the pacifist kind and formats its text.
 */
#include "combat/effects/pacifist_effect.h"

#include "combat/text/game_ui_text.h"
#include "core/content/effect_kind_registry.h"

std::vector<std::string> PacifistEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    // value is stored in hundredths: 65 is shown as 0.65.
    return {GameUIText::Number(static_cast<float>(value) * 0.01f)};
}

void PacifistEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<PacifistEffect>("PacifistEffect");
}

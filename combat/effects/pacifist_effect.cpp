#include "combat/effects/pacifist_effect.h"

#include "combat/text/game_ui_text.h"

std::vector<std::string> PacifistEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {GameUIText::Number(static_cast<float>(value) * 0.01f)};
}

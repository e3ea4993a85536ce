#include "combat/effects/tier_effect.h"

#include "combat/text/game_ui_text.h"

std::vector<std::string> TierEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {GameUIText::TierNumeral(value)};
}

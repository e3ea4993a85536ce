#include "combat/effects/tier_effect.h"

#include "combat/text/game_ui_text.h"
#include "core/run/player_run_data.h"

std::vector<std::string> TierEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {GameUIText::TierNumeral(value)};
}

#include "combat/effects/class_bonus_effect.h"

#include <fmt/format.h>

#include "combat/text/game_ui_text.h"

void ClassBonusEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, "weapon_class_bonus");
}

void ClassBonusEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, "weapon_class_bonus");
}

std::vector<std::string> ClassBonusEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", value), TranslateStat(StatDisplayedName), GameUIText::CardTypeText(CardType)};
}

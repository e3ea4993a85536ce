/*
 * Lists itself among the run's weapon class bonuses while applied, and describes the bonus by
 * amount, stat and weapon class.
 */
#include "combat/effects/class_bonus_effect.h"

#include <fmt/format.h>

#include "combat/text/game_ui_text.h"
#include "core/content/effect_kind_registry.h"

void ClassBonusEffect::ApplyEffect(PlayerRunData& runData) {
    // The list is fixed, so CustomKey and Storage play no part for this kind.
    AddToList(runData, "weapon_class_bonus");
}

void ClassBonusEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, "weapon_class_bonus");
}

std::vector<std::string> ClassBonusEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", value), TranslateStat(StatDisplayedName), GameUIText::CardTypeText(CardType)};
}

void ClassBonusEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<ClassBonusEffect>("ClassBonusEffect", [](RecordFields& fields, ClassBonusEffect& effect) {
        fields.ReadEnum("CardType", effect.CardType);
        // StatDisplayedName feeds the description and StatName names the property to raise, so the
        // two must be kept in step.
        fields.Read("StatDisplayedName", effect.StatDisplayedName);
        fields.Read("StatName", effect.StatName);
    });
}

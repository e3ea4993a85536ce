/*
 * Registers a stat conversion in the list named by its own EffectKey, reads its rates from content
 * and supplies the description. No stat is converted here.
 */
#include "combat/effects/convert_stat_effect.h"

#include <cstdlib>

#include <fmt/format.h>

#include "combat/text/game_ui_text.h"
#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"

void ConvertStatEffect::ApplyEffect(PlayerRunData& runData) {
    // Uses EffectKey where the base class would use CustomKey, so Storage is not consulted either.
    AddToList(runData, EffectKey);
}

void ConvertStatEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, EffectKey);
}

std::vector<std::string> ConvertStatEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    // Amounts lose their sign: a value of -5 is shown as 5. Both stats are passed as raw keys, not
    // translated here.
    return {GameUIText::Number(PctConverted), Key, ToStat, fmt::format("{}", std::abs(value)),
            fmt::format("{}", std::abs(ToValue))};
}

void ConvertStatEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<ConvertStatEffect>("ConvertStatEffect", [](RecordFields& fields, ConvertStatEffect& effect) {
        fields.Read("EffectKey", effect.EffectKey);
        fields.ReadInRange("PctConverted", effect.PctConverted, ContentRanges::PERCENT_F);
        fields.Read("ToStat", effect.ToStat);
        fields.ReadInRange("ToValue", effect.ToValue, ContentRanges::COUNT);
    });
}

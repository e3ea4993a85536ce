/*
 * Keeps a stat link in the run's "stat_links" list while the effect is applied, and describes the
 * link with the bonus worked out from the run's present state.
 */
#include "combat/effects/gain_stat_for_every_stat_effect.h"

#include <fmt/format.h>

#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"
#include "core/run/linked_stat_bonus.h"

void GainStatForEveryStatEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, "stat_links");
}

void GainStatForEveryStatEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, "stat_links");
}

std::vector<std::string> GainStatForEveryStatEffect::GetTextArgs(PlayerRunData& runData) {
    float base = LinkedStatBonus::LinkBase(runData, *this);
    bool ownStat = StatScaled != "materials" && StatScaled != "structure" && StatScaled != "living_enemy";
    // A max health base of zero or less is described as if it were 10; this changes the text
    // alone.
    if (ownStat && StatScaled == "stat_max_hp" && base <= 0.0f) base = 10.0f;
    // Zero would divide by zero, so it yields no bonus. Division is in floats and the product is
    // cut toward zero: base 25, step 10 and value 3 give 7.5, shown as 7.
    int bonus = NumberStatScaled == 0
                    ? 0
                    : static_cast<int>(base / static_cast<float>(NumberStatScaled) * static_cast<float>(value));
    return {fmt::format("{}", value), Key, fmt::format("{}", NumberStatScaled), StatScaled, fmt::format("{}", bonus)};
}

void GainStatForEveryStatEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<GainStatForEveryStatEffect>(
        "GainStatForEveryStatEffect", [](RecordFields& fields, GainStatForEveryStatEffect& effect) {
            fields.ReadInRange("NumberStatScaled", effect.NumberStatScaled, ContentRanges::COUNT);
            fields.Read("StatScaled", effect.StatScaled);
        });
}

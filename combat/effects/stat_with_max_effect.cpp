/*
 * Reads a capped stat entry, lists it and describes its amount, stat and limit.
 */
#include "combat/effects/stat_with_max_effect.h"

#include <fmt/format.h>
#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"

void StatWithMaxEffect::ApplyEffect(PlayerRunData& runData) {
    // Listed under CustomKey, whereas the StatEffect it builds on uses EffectKey; unapply has to
    // use the same key.
    AddToList(runData, CustomKey);
}

void StatWithMaxEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, CustomKey);
}

std::vector<std::string> StatWithMaxEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", value), Key, fmt::format("{}", MaxValue)};
}

void StatWithMaxEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<StatWithMaxEffect>("StatWithMaxEffect", [](RecordFields& fields, StatWithMaxEffect& effect) {
        // Fills the StatEffect part first. CurValue isn't read, as it is run-time state.
        StatEffect::ReadOwnFields(fields, effect);
        fields.ReadInRange("MaxValue", effect.MaxValue, ContentRanges::EFFECT_VALUE);
    });
}

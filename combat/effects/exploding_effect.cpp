/*
 * Registers the exploding kind, reads its fields and turns the chance into tooltip text.
 * ReadOwnFields is separate so that ItemExplodingEffect can run it before reading its own fields.
 */
#include "combat/effects/exploding_effect.h"

#include <cmath>

#include <fmt/format.h>
#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"

std::vector<std::string> ExplodingEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    // Rounds down to a whole percent: a Chance of 0.125 gives 12.5 and shows as "12".
    return {fmt::format("{}", static_cast<int>(std::floor(Chance * 100.0f)))};
}

void ExplodingEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<ExplodingEffect>("ExplodingEffect", ReadOwnFields);
}

void ExplodingEffect::ReadOwnFields(RecordFields& fields, ExplodingEffect& effect) {
    fields.ReadInRange("Chance", effect.Chance, ContentRanges::CHANCE);
    fields.ReadInRange("Scale", effect.Scale, ContentRanges::FACTOR);
    fields.ReadInRange("BaseSmokeAmount", effect.BaseSmokeAmount, ContentRanges::COUNT);
    fields.ReadInRange("SoundDBMod", effect.SoundDBMod, ContentRanges::FACTOR);
}

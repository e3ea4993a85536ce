#include "combat/effects/exploding_effect.h"

#include <cmath>

#include <fmt/format.h>
#include "core/content/effect_kind_registry.h"

std::vector<std::string> ExplodingEffect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", static_cast<int>(std::floor(Chance * 100.0f)))};
}

void ExplodingEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<ExplodingEffect>("ExplodingEffect", ReadOwnFields);
}

void ExplodingEffect::ReadOwnFields(RecordFields& fields, ExplodingEffect& effect) {
    fields.Read("Chance", effect.Chance);
    fields.Read("Scale", effect.Scale);
    fields.Read("BaseSmokeAmount", effect.BaseSmokeAmount);
    fields.Read("SoundDBMod", effect.SoundDBMod);
}

/*
 * Extends the projectile description with the firing interval and registers the kind with the
 * projectile's own field reader.
 */
#include "combat/effects/alien_eyes_effect.h"

#include <fmt/format.h>
#include "core/content/effect_kind_registry.h"

std::vector<std::string> AlienEyesEffect::GetTextArgs(PlayerRunData& runData) {
    std::vector<std::string> args = ProjectileEffect::GetTextArgs(runData);
    // Comes after the inherited arguments, so their positions stay unchanged.
    args.push_back(fmt::format("{}", ALIEN_EYES_CD));
    return args;
}

void AlienEyesEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<AlienEyesEffect>("AlienEyesEffect", ProjectileEffect::ReadOwnFields);
}

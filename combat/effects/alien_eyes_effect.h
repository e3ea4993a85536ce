/*
 * Declares a projectile effect that differs in its fixed firing interval and the extra text
 * argument for it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/projectile_effect.h"

class EffectKindRegistry;

/// Projectiles the players fire around themselves every `ALIEN_EYES_CD` seconds.
class AlienEyesEffect : public ProjectileEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    // The copy is a separate object with its own ownership, so effect lists, which match by
    // address, tell it from the original.
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<AlienEyesEffect>(*this); }
    static constexpr int ALIEN_EYES_CD = 3;

    std::string GetEffectTypeId() const override { return "projectile"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/structure_effect.h"

class EffectKindRegistry;

/// A turret structure: burning, spawning or shooting, described by what it does now.
class TurretEffect final : public StructureEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<TurretEffect>(*this); }
    std::string GetEffectTypeId() const override { return "turret"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    float ShootingAnimationSpeed = 1.0f;
    bool IsBurning = false;
    bool IsSpawning = false;
};

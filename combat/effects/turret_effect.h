#pragma once

#include <string>
#include <vector>

#include "combat/effects/structure_effect.h"

/// A turret structure: burning, spawning or shooting, described by what it does now.
class TurretEffect final : public StructureEffect {
public:
    std::string GetEffectTypeId() const override { return "turret"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    float ShootingAnimationSpeed = 1.0f;
    bool IsBurning = false;
    bool IsSpawning = false;
};

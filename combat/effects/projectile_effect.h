#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;
class RangedWeaponStats;
class RecordFields;

/// Projectiles fired by an item: listed under `Key` ("projectiles_on_death", "alien_eyes").
class ProjectileEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    /// Reads the kind's own fields; the kinds built on this one read theirs after them.
    static void ReadOwnFields(RecordFields& fields, ProjectileEffect& effect);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<ProjectileEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "projectile"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    std::shared_ptr<RangedWeaponStats> WeaponStats;
    bool AutoTargetEnemy = false;
};

/*
 * Declares an effect that holds ranged stats and a targeting flag for a weapon to read, with
 * NullEffect providing the empty apply and unapply.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/null_effect.h"

class EffectKindRegistry;
class RangedWeaponStats;

/// A weapon's hits fire further projectiles.
class ProjectilesOnHitEffect : public NullEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<ProjectilesOnHitEffect>(*this); }
    std::string GetEffectTypeId() const override { return "weapon_projectiles_on_hit"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    // Clone copies the pointer, so a change to these stats shows in its clones too.
    std::shared_ptr<RangedWeaponStats> weaponStats;
    bool AutoTargetEnemy = false;
};

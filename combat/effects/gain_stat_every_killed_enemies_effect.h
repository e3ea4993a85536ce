#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/null_effect.h"

class EffectKindRegistry;

/// Read by the weapon carrying it: every `value` kills add `StatNumber` to `Stat`.
class GainStatEveryKilledEnemiesEffect : public NullEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<GainStatEveryKilledEnemiesEffect>(*this); }
    std::string GetEffectTypeId() const override { return "weapon_gain_stat_every_killed_enemies"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    std::string Stat;
    int StatNumber = 0;
};

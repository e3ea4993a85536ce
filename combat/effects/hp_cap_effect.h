#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;

/// Caps maximum health: at the current total when `SetCapToCurrentMaxHp`, else at `value`.
class HpCapEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<HpCapEffect>(*this); }
    /// The cap that means none.
    static constexpr int NO_CAP = 999999;

    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "hp_cap"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    bool SetCapToCurrentMaxHp = false;
};

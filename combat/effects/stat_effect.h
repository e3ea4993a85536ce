#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"

class EffectKindRegistry;
class RecordFields;

/// A stat entry listed under `EffectKey`; the part owning that list adds its `Key` and `value` at its moment.
class StatEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    /// Reads the kind's own fields; the kinds built on this one read theirs after them.
    static void ReadOwnFields(RecordFields& fields, StatEffect& effect);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<StatEffect>(*this); }
    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "stat"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    std::string EffectKey;
};

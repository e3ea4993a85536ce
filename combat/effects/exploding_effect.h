#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/null_effect.h"

class EffectKindRegistry;
class RecordFields;

/// A weapon's hits explode with `Chance`.
class ExplodingEffect : public NullEffect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    /// Reads the kind's own fields; the kinds built on this one read theirs after them.
    static void ReadOwnFields(RecordFields& fields, ExplodingEffect& effect);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<ExplodingEffect>(*this); }
    std::string GetEffectTypeId() const override { return "weapon_exploding"; }
    std::vector<std::string> GetTextArgs(PlayerRunData& runData) override;

    float Chance = 1.0f;
    float Scale = 1.0f;
    int BaseSmokeAmount = 40;
    float SoundDBMod = 0.1f;
};

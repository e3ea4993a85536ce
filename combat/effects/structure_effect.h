#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect.h"
#include "core/run/stat_table.h"

class EffectKindRegistry;
class RecordFields;

/// A structure that an item puts on the map (list "structures"); the spawner places it, turrets take their
/// data from it and stat links count the list.
class StructureEffect : public Effect {
public:
    static void RegisterKind(EffectKindRegistry& kinds);
    /// Reads the kind's own fields; the kinds built on this one read theirs after them.
    static void ReadOwnFields(RecordFields& fields, StructureEffect& effect);
    std::shared_ptr<Effect> Clone() const override { return std::make_shared<StructureEffect>(*this); }
    StructureEffect();
    ~StructureEffect() override;
    StructureEffect(const StructureEffect&);
    StructureEffect& operator=(const StructureEffect&);

    void ApplyEffect(PlayerRunData& runData) override;
    void UnapplyEffect(PlayerRunData& runData) override;
    std::string GetEffectTypeId() const override { return "structure"; }
    /// A plain structure record is never described: no arguments.
    std::vector<std::string> GetTextArgs(PlayerRunData& /*runData*/) override { return {}; }

    /// Seconds between spawns; −1 for none.
    int SpawnCooldown = -1;
    /// Resources path of the structure template.
    std::string Template;
    std::shared_ptr<RangedWeaponStats> Stats;
    ::EffectList Effects;
    int SpawnAroundPlayer = -1;
    bool CanBeGrouped = true;
};

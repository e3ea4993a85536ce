#pragma once

#include <memory>
#include <string>

#include "core/run/stat_table.h"
#include "core/units/entity.h"

class RangedWeaponStats;
class StructureEffect;

/// An ally an item places on the map: it shoots with ranged stats worked out from its effect and the local
/// player's run data, and counts as the local player's.
class Structure : public Entity {
public:
    /// Takes the effect's stats, effects and template, then works its numbers out.
    virtual void SetData(const StructureEffect& effect);
    /// Recomputes `WeaponsStats` from `BaseStats` for the local player's current stats (burning included); keeps
    /// the last numbers (logged) while there is no local player.
    virtual void ReloadData();

    std::shared_ptr<RangedWeaponStats> BaseStats;
    std::shared_ptr<RangedWeaponStats> WeaponsStats;
    EffectList Effects;
    /// The template the structure was made from: the pool it goes back to.
    std::string Owner;
};

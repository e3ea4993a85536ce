#pragma once

#include <memory>
#include <string>

#include "core/content/unit_stats.h"

/// One enemy (or boss, or neutral) of the content. `Name` is its id: waves name it, spawning enemies look it up.
struct MonsterSettings {
    int ID = 0;
    int Nubmer = 0;
    std::string Name;
    /// Never null. Shared: elite schedules and spawned units refer to the same record.
    std::shared_ptr<UnitStats> Settings = std::make_shared<UnitStats>();
    std::string Remarks;
};

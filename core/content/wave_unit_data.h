#pragma once

#include <memory>
#include <string>

#include "core/content/monster_settings.h"
#include "core/run/unit_kind.h"

/// One entry of a wave group: which monster, of which kind, and how many of it.
struct WaveUnitData {
    std::string Number;
    UnitKind UnitType = UnitKind::ENEMY;
    int min_number = 1;
    int max_number = 1;
    float spawn_chance = 1.0f;
    std::string MonsterSettingsContent;
    /// The monster to spawn; null only in content that failed to load (the validator reports it).
    std::shared_ptr<MonsterSettings> UnitData;
    std::string Remarks;
};

#pragma once

#include <string>
#include <vector>

#include "core/content/wave_group_data.h"

/// One regular wave: the groups it spawns.
struct WaveData {
    std::string WaveNumber;
    std::vector<WaveGroupData> GroupsData;
    std::string Remarks;
};

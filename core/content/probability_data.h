#pragma once

#include <vector>

#include "core/content/level_probability.h"

/// A table of tier chances by level.
class ProbabilityData final {
public:
    /// The entry at `index`. An index outside the list is logged as an error and gives an entry with no chances.
    const LevelProbability& GetLevelProbability(int index) const;

    std::vector<LevelProbability> LevelProbabilities;
};

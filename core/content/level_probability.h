#pragma once

#include <vector>

/// The chances of each tier at one level.
struct LevelProbability {
    int Level = 0;
    std::vector<float> Probability;
};

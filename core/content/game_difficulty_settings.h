#pragma once

#include <string>
#include <vector>

/// The numbers of one difficulty: how long each regular wave lasts and how many enemies may live at once.
struct GameDifficultySettings {
    std::string DifficultyName;
    /// Seconds of each regular wave; its length is the number of waves of a regular run.
    std::vector<int> LevelTime;
    int MaxEnemies = 100;

    /// A copy with an array of its own, for a run that changes its settings (endless waves raise the cap).
    GameDifficultySettings Clone() const { return *this; }
};

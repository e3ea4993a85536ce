#pragma once

#include <string>

/// The labels the game's analytics events carry.
class AnalyticsLabels final {
public:
    /// The local character's name, "_" and the run's difficulty ("Character_3").
    static std::string Character();
    /// The play mode, "_", "EndLess" or "Normal", "_", "MixRun" or "Normal" ("Single_Normal_Normal").
    static std::string Mode();
};

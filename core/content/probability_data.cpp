/*
 * Looks up one entry of the probability table by position, not by its Level: with 3 entries, 0 to
 * 2 pass, while -1 and 3 are logged.
 */
#include "core/content/probability_data.h"

#include "engine/core/log.h"

const LevelProbability& ProbabilityData::GetLevelProbability(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= LevelProbabilities.size()) {
        engine::Log::Error("ProbabilityData: no level probability at index {} (the table holds {})", index,
                           LevelProbabilities.size());
        // Static because a reference to it is returned; its Probability list is empty.
        static const LevelProbability none;
        return none;
    }
    return LevelProbabilities[static_cast<size_t>(index)];
}

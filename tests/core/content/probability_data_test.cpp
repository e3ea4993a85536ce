/*
 * Checks that level probabilities are looked up by list position and that an index outside the
 * list logs an error and yields an empty entry.
 */
#include "core/content/probability_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using ::testing::ElementsAre;

TEST(ProbabilityDataTest, GetLevelProbabilityGivesTheEntryAtTheIndex) {
    ProbabilityData data;
    data.LevelProbabilities = {{1, {1.0f, 0.0f}}, {5, {0.7f, 0.3f}}};
    // The index is a position, not a level: 1 finds the entry for level 5.
    EXPECT_EQ(data.GetLevelProbability(1).Level, 5);
    EXPECT_THAT(data.GetLevelProbability(0).Probability, ElementsAre(1.0f, 0.0f));
}

TEST(ProbabilityDataTest, AnIndexOutsideTheListIsLoggedAndGivesNoChances) {
    ProbabilityData data;
    data.LevelProbabilities = {{1, {1.0f}}};
    for (int index : {-1, 1, 50}) {
        // A fresh capture for each index keeps every count at one; index 1 is just past the single
        // entry.
        engine::LogCapture log;
        const LevelProbability& entry = data.GetLevelProbability(index);
        EXPECT_TRUE(entry.Probability.empty()) << index;
        EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1) << index;
    }
}

}  // namespace

/*
 * Checks both ways to choose a seed: with none given, one is drawn and logged as a "--seed"
 * argument; a given one is returned unchanged and not logged.
 */
#include "engine/runner/run_seed.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::RunSeed;

TEST(RunSeedTest, ADrawnSeedIsLoggedSoTheRunCanBeRepeated) {
    LogCapture log;
    const uint32_t seed = RunSeed::Choose(std::nullopt);
    EXPECT_TRUE(log.Contains("--seed " + std::to_string(seed), LogLevel::INFO));
}

TEST(RunSeedTest, AGivenSeedIsUsedAsItIs) {
    LogCapture log;
    EXPECT_EQ(RunSeed::Choose(12345u), 12345u);
    EXPECT_FALSE(log.Contains("seed")) << "the caller already knows it";
}

}  // namespace

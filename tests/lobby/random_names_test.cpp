#include "lobby/random_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/framework/port.h"
#include "engine/core/random.h"
#include "tests/support/engine_fixture.h"

namespace {

/// Answers every integer draw with the top of its range and records the range asked for.
class HighestDraw final : public engine::RandomService {
public:
    using engine::RandomService::Range;
    int Range(int min, int max) override {
        askedMin = min;
        askedMax = max;
        return max - 1;
    }
    int askedMin = -1;
    int askedMax = -1;
};

class RandomNamesTest : public test::EngineTest {
protected:
};

TEST_F(RandomNamesTest, TheTableHoldsDistinctNamesAndNoneIsEmpty) {
    std::set<std::string_view> distinct(RandomNames::NAMES.begin(), RandomNames::NAMES.end());
    EXPECT_EQ(distinct.size(), RandomNames::NAMES.size());
    EXPECT_EQ(distinct.count(""), 0u);
}

TEST_F(RandomNamesTest, ANameIsDrawnUniformlyOverTheWholeTableThroughTheInstalledPort) {
    auto random = std::make_unique<HighestDraw>();
    HighestDraw& draws = *random;
    engine.SetRandom(std::move(random));
    EXPECT_FALSE(Port<RandomNamesPort>::IsInstalled());
    RandomNames::Install();
    ASSERT_TRUE(Port<RandomNamesPort>::IsInstalled());
    EXPECT_EQ(Port<RandomNamesPort>::Get().GetRandomName(), RandomNames::NAMES.back());
    EXPECT_EQ(draws.askedMin, 0);
    EXPECT_EQ(draws.askedMax, static_cast<int>(RandomNames::NAMES.size())) << "the upper bound is exclusive";
}

}  // namespace

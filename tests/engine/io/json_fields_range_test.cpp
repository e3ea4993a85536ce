/*
 * Reads numbers that carry an allowed range out of JSON documents and checks both the value
 * delivered and the issue recorded. A number outside its range is brought to the nearer bound,
 * reported with its path, and still counts as read. A value of the wrong type is refused and
 * leaves the destination as it was. Integers, floats and lists go through the same checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json_fields.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr engine::ValueRange<int> PER_SHOT{0, 100};
constexpr engine::ValueRange<float> CHANCE{0.0f, 1.0f};

// One JSON value as source text, the count expected after the read, and a part of the message
// expected.
struct RangeCase {
    const char* value;
    int expected;
    const char* message;  // empty: nothing reported
};

// Destinations start at a sentinel that a refused value leaves alone.
class JsonFieldsIntRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(JsonFieldsIntRangeTest, BringsAnIntIntoItsRangeAndReportsThePath) {
    const RangeCase& c = GetParam();
    // The value is pasted in as source text, so forms such as 1e1 reach the parser just as they
    // are written in the table.
    nlohmann::json doc = nlohmann::json::parse(std::string(R"({"NbProjectiles": )") + c.value + "}");
    engine::JsonFields fields("GameData.AllWeapon[3].Stats");
    engine::LogCapture log;
    int count = 7;
    fields.ReadInRange(doc, "NbProjectiles", count, PER_SHOT);
    EXPECT_EQ(count, c.expected);
    if (*c.message == '\0') {
        EXPECT_TRUE(fields.Issues().empty());
        return;
    }
    ASSERT_EQ(fields.Issues().size(), 1u);
    EXPECT_EQ(fields.Issues()[0].path, "GameData.AllWeapon[3].Stats.NbProjectiles");
    EXPECT_THAT(fields.Issues()[0].message, HasSubstr(c.message));
    EXPECT_TRUE(log.Contains("GameData.AllWeapon[3].Stats.NbProjectiles", engine::LogLevel::WARNING));
}

// 1e1 is written as a float but is whole, so it reads as 10. 99999999999 does not fit 32 bits and
// must still end at 100 instead of wrapping round. 2.5 and "many" are refused and not rounded or
// clamped, so the count stays at 7.
INSTANTIATE_TEST_SUITE_P(Values, JsonFieldsIntRangeTest,
                         ::testing::Values(RangeCase{"0", 0, ""}, RangeCase{"100", 100, ""}, RangeCase{"1e1", 10, ""},
                                           RangeCase{"100000", 100, "100000 is out of range 0..100; using 100"},
                                           RangeCase{"-5", 0, "-5 is out of range 0..100; using 0"},
                                           RangeCase{"1e38", 100, "is out of range 0..100; using 100"},
                                           RangeCase{"-1e38", 0, "is out of range 0..100; using 0"},
                                           RangeCase{"99999999999", 100, "out of range"},
                                           RangeCase{"2.5", 7, "expected an integer"},
                                           RangeCase{"\"many\"", 7, "expected an integer, found string"}));

TEST(JsonFieldsRangeTest, AFloatIsCheckedBeforeItIsNarrowed) {
    // 1e39 fits a double but is above the largest float, about 3.4e38, so narrowing it first would
    // lose the value before the range is compared.
    nlohmann::json doc = nlohmann::json::parse(R"({"low": -0.5, "fine": 0.25, "huge": 1e39})");
    engine::JsonFields fields("Doc");
    float low = 0.5f;
    float fine = 0.5f;
    float huge = 0.5f;
    EXPECT_TRUE(fields.ReadInRange(doc, "low", low, CHANCE));
    EXPECT_TRUE(fields.ReadInRange(doc, "fine", fine, CHANCE));
    EXPECT_TRUE(fields.ReadInRange(doc, "huge", huge, CHANCE));
    EXPECT_FLOAT_EQ(low, 0.0f);
    EXPECT_FLOAT_EQ(fine, 0.25f);
    EXPECT_FLOAT_EQ(huge, 1.0f) << "beyond the float range, yet brought to the bound instead of cast";
    // Only "low" and "huge" are reported; "fine" lies inside the range and adds no issue.
    ASSERT_EQ(fields.Issues().size(), 2u);
    EXPECT_EQ(fields.Issues()[0].message, "-0.5 is out of range 0..1; using 0");
    EXPECT_EQ(fields.Issues()[1].path, "Doc.huge");
}

TEST(JsonFieldsRangeTest, ListsAreCheckedElementByElement) {
    nlohmann::json doc = nlohmann::json::parse(R"({"LevelTime": [20, 0, 99999], "Broken": [20, "x"]})");
    engine::JsonFields fields("Settings");
    constexpr engine::ValueRange<int> seconds{1, 3600};
    std::vector<int> times;
    // Starts with a 5 so that a partly filled or cleared list would be noticed.
    std::vector<int> broken{5};
    EXPECT_TRUE(fields.ReadInRange(doc, "LevelTime", times, seconds));
    EXPECT_FALSE(fields.ReadInRange(doc, "Broken", broken, seconds));
    EXPECT_FALSE(fields.ReadInRange(doc, "Absent", broken, seconds));
    // 20 is kept, 0 is raised to 1, and 99999 is lowered to 3600.
    EXPECT_THAT(times, ElementsAre(20, 1, 3600));
    EXPECT_THAT(broken, ElementsAre(5)) << "a list with a bad element keeps the destination, as a plain read does";
    std::vector<std::string> paths;
    for (const engine::JsonIssue& issue : fields.Issues())
        paths.push_back(issue.path);
    // Each issue names the index of its element. The key "Absent" returns false as well but adds
    // no issue.
    EXPECT_THAT(paths, ElementsAre("Settings.LevelTime[1]", "Settings.LevelTime[2]", "Settings.Broken[1]"));
}

}  // namespace

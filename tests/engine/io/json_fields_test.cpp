/*
 * Reads typed values out of JSON documents through JsonFields, which carries a path and collects
 * an issue for each value it can't use. A read returns true when it has filled its destination; on
 * a missing key or a wrong type it returns false and leaves the destination alone, and only the
 * wrong type is reported. Element mappers extend the path and add to the same list of issues. The
 * tests also cover syntax errors, the length of quoted text, and hex colours.
 */
#include "engine/io/json_fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Not;

// Throws on malformed text, so it serves only for documents that parse; the syntax tests go
// through JsonFields::Parse instead.
nlohmann::json Document(std::string_view text) {
    return nlohmann::json::parse(text);
}

// Keeps the order in which the issues were recorded, so the tests can check that order too.
std::vector<std::string> Paths(const std::vector<engine::JsonIssue>& issues) {
    std::vector<std::string> paths;
    for (const engine::JsonIssue& issue : issues)
        paths.push_back(issue.path);
    return paths;
}

TEST(JsonFieldsTest, ReadsEveryKindOfValueAndKeepsTheDestinationOfMissingKeys) {
    nlohmann::json doc = Document(R"({"flag": true, "count": -7, "big": 4000000000, "ratio": 2, "name": "Chaser",
                                      "tint": "#FF000080", "times": [20, 25], "labels": ["a", "b"]})");
    engine::JsonFields fields("Doc");
    bool flag = false;
    int count = 0;
    float ratio = 0.0f;
    std::string name;
    engine::Color tint;
    std::vector<int> times;
    std::vector<std::string> labels;
    int untouched = 42;

    EXPECT_TRUE(fields.Read(doc, "flag", flag));
    EXPECT_TRUE(fields.Read(doc, "count", count));
    EXPECT_TRUE(fields.Read(doc, "ratio", ratio)) << "an integer reads as a float";
    EXPECT_TRUE(fields.Read(doc, "name", name));
    EXPECT_TRUE(fields.Read(doc, "tint", tint));
    EXPECT_TRUE(fields.Read(doc, "times", times));
    EXPECT_TRUE(fields.Read(doc, "labels", labels));
    EXPECT_FALSE(fields.Read(doc, "missing", untouched));

    EXPECT_TRUE(flag);
    EXPECT_EQ(count, -7);
    EXPECT_FLOAT_EQ(ratio, 2.0f);
    EXPECT_EQ(name, "Chaser");
    // The last two digits are the alpha: hex 80 is 128, hence 128 / 255.
    EXPECT_EQ(tint, (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_THAT(times, ElementsAre(20, 25));
    EXPECT_THAT(labels, ElementsAre("a", "b"));
    EXPECT_EQ(untouched, 42);
    // The missing key adds no issue, and neither does "big", which would not fit an int but is
    // never asked for.
    EXPECT_TRUE(fields.Issues().empty());
}

// Each document holds a single key, named like one of the destinations in the test, so exactly one
// of the six reads has something to refuse.
struct WrongType {
    const char* document;
    const char* path;
    const char* message;
};

class JsonFieldsWrongTypeTest : public ::testing::TestWithParam<WrongType> {};

// Every destination starts at a sentinel that the failed read must leave alone.
TEST_P(JsonFieldsWrongTypeTest, KeepsTheDestinationAndReportsThePath) {
    nlohmann::json doc = Document(GetParam().document);
    engine::JsonFields fields("GameData.AllWaveData[3]");
    engine::LogCapture log;
    int number = 11;
    float real = 1.5f;
    bool flag = true;
    std::string text = "keep";
    std::vector<int> list{9};
    engine::Color color{0.1f, 0.2f, 0.3f, 0.4f};

    bool read = false;
    // The |= operator does not short-circuit, so all six reads run, and a single success would
    // leave the result true.
    read |= fields.Read(doc, "number", number);
    read |= fields.Read(doc, "real", real);
    read |= fields.Read(doc, "flag", flag);
    read |= fields.Read(doc, "text", text);
    read |= fields.Read(doc, "list", list);
    read |= fields.Read(doc, "color", color);

    EXPECT_FALSE(read);
    EXPECT_EQ(number, 11);
    EXPECT_FLOAT_EQ(real, 1.5f);
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, "keep");
    EXPECT_THAT(list, ElementsAre(9));
    EXPECT_EQ(color, (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // The five keys absent from the document report nothing, which leaves the one issue of the key
    // that is there.
    ASSERT_EQ(fields.Issues().size(), 1u);
    EXPECT_EQ(fields.Issues()[0].path, GetParam().path);
    EXPECT_THAT(fields.Issues()[0].message, HasSubstr(GetParam().message));
    EXPECT_TRUE(log.Contains(GetParam().path, engine::LogLevel::WARNING));
}

// 1.5 is a number but not an integer, and 3000000000 is an integer but above 2147483647, so each
// is refused for its own reason. In a list, the path names the faulty element, as in list[1], and
// the good elements around it are not delivered. A colour must be text with a valid count of
// digits; a list of components is refused.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonFieldsWrongTypeTest,
    ::testing::Values(
        WrongType{R"({"number": "5"})", "GameData.AllWaveData[3].number", "expected an integer, found string"},
        WrongType{R"({"number": 1.5})", "GameData.AllWaveData[3].number", "expected an integer, found number"},
        WrongType{R"({"number": 3000000000})", "GameData.AllWaveData[3].number", "32-bit"},
        WrongType{R"({"number": -3000000000})", "GameData.AllWaveData[3].number", "32-bit"},
        WrongType{R"({"real": "fast"})", "GameData.AllWaveData[3].real", "expected a number"},
        WrongType{R"({"flag": 0})", "GameData.AllWaveData[3].flag", "expected a boolean"},
        WrongType{R"({"text": 3})", "GameData.AllWaveData[3].text", "expected a string"},
        WrongType{R"({"list": 3})", "GameData.AllWaveData[3].list", "expected a list"},
        WrongType{R"({"list": [1, "2", 3]})", "GameData.AllWaveData[3].list[1]", "expected an integer"},
        WrongType{R"({"color": "#12345"})", "GameData.AllWaveData[3].color", "is not a colour"},
        WrongType{R"({"color": [1, 0, 0, 1]})", "GameData.AllWaveData[3].color", "expected a colour"}));

TEST(JsonFieldsTest, NestedMappersBuildPathsAndShareOneIssueList) {
    // The first group is correct, the second has a misspelt key and an area of the wrong type, and
    // the third is not an object at all.
    nlohmann::json doc = Document(R"({"GroupsData": [{"spawn_timing": 5}, {"spwan_timing": 5, "area": "wide"}, 7]})");
    engine::JsonFields fields("GameData.AllWaveData[0]");
    std::vector<int> timings;
    bool found = fields.ForEachElement(doc, "GroupsData", [&](engine::JsonFields& group, const nlohmann::json& value) {
        // ExpectObject records the issue itself, so the mapper only has to leave. The third
        // element therefore adds no timing, and two are collected from three elements.
        if (!group.ExpectObject(value)) return;
        // The second group keeps this 1, because its misspelt key leaves "spawn_timing" missing.
        int timing = 1;
        int area = -1;
        group.Read(value, "spawn_timing", timing);
        group.Read(value, "area", area);
        // Must come after the reads, since a key counts as known once it has been asked for. That
        // holds even when its read failed: "area" is reported for its type but not as an unknown
        // field.
        group.ReportUnknownKeys(value);
        timings.push_back(timing);
    });

    EXPECT_TRUE(found);
    EXPECT_THAT(timings, ElementsAre(5, 1));
    // The order follows the calls: first the failed read of "area", then the unknown key of the
    // same group, then the third element.
    EXPECT_THAT(Paths(fields.Issues()), ElementsAre("GameData.AllWaveData[0].GroupsData[1].area",
                                                    "GameData.AllWaveData[0].GroupsData[1].spwan_timing",
                                                    "GameData.AllWaveData[0].GroupsData[2]"));
    EXPECT_THAT(fields.Issues(), ElementsAre(Field(&engine::JsonIssue::message, HasSubstr("expected an integer")),
                                             Field(&engine::JsonIssue::message, "unknown field"),
                                             Field(&engine::JsonIssue::message, HasSubstr("expected an object"))));
}

TEST(JsonFieldsTest, ForEachElementReportsAValueThatIsNotAList) {
    nlohmann::json doc = Document(R"({"GroupsData": {"spawn_timing": 5}})");
    engine::JsonFields fields("Wave");
    int visits = 0;
    EXPECT_FALSE(
        fields.ForEachElement(doc, "GroupsData", [&](engine::JsonFields&, const nlohmann::json&) { ++visits; }));
    // A missing list returns false like a value of the wrong kind, but records nothing, so only
    // "Wave.GroupsData" is reported below.
    EXPECT_FALSE(fields.ForEachElement(doc, "Absent", [&](engine::JsonFields&, const nlohmann::json&) { ++visits; }));
    EXPECT_EQ(visits, 0);
    EXPECT_THAT(Paths(fields.Issues()), ElementsAre("Wave.GroupsData"));
}

TEST(JsonFieldsTest, ASyntaxErrorIsALoggedFailureNotAnException) {
    engine::JsonFields fields("Singletons/GameData");
    engine::LogCapture log;
    std::optional<nlohmann::json> doc;
    EXPECT_NO_THROW(doc = fields.Parse(R"({"LevelColors": [1, 2,})"));
    EXPECT_FALSE(doc.has_value());
    ASSERT_EQ(fields.Issues().size(), 1u);
    // The error concerns the document as a whole, so its path is the root name with no key added.
    EXPECT_EQ(fields.Issues()[0].path, "Singletons/GameData");
    EXPECT_THAT(fields.Issues()[0].message, HasSubstr("JSON syntax error"));
    EXPECT_TRUE(log.Contains("Singletons/GameData: JSON syntax error", engine::LogLevel::ERROR));

    // A failed parse does not spoil the reader: the same object parses the next text.
    EXPECT_TRUE(fields.Parse(R"({"ok": 1})").has_value());
}

TEST(JsonFieldsTest, AnUnreadableTextIsReportedOnceWithWhereAndWhy) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": [1, 2,]\n}", "JSON syntax error at line 3, column 14: "},
        {R"({"a": 1} trailing)", "JSON syntax error at line 1, column 12: "},
        {"", "JSON syntax error at line 1, column 0: "},
        {R"({"a": 1e500})", "JSON cannot be read: number overflow parsing '1e500'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::JsonFields fields("Doc");
        engine::LogCapture log;
        EXPECT_FALSE(fields.Parse(c.text).has_value());
        ASSERT_EQ(fields.Issues().size(), 1u);
        EXPECT_THAT(fields.Issues()[0].message, HasSubstr(c.reason));
        EXPECT_THAT(fields.Issues()[0].message, Not(HasSubstr("json.exception"))) << "the library's id is noise";
        // One failure gives one issue and one logged error, not one for each layer it passes
        // through.
        EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    }
}

// One runaway token, key or value must not be copied whole into the log.
TEST(JsonFieldsTest, QuotedTextIsCutToAnExcerpt) {
    const std::string runaway(1'000'000, 'x');
    // The 200 bytes leave room for the wording or the path around the excerpt.
    constexpr size_t BOUND = engine::Log::EXCERPT_BYTES + 200;
    engine::LogCapture log;

    engine::JsonFields syntax("Doc");
    // The string is never closed, so the token that the parser complains about holds the whole
    // million characters.
    EXPECT_FALSE(syntax.Parse("{\"a\": \"" + runaway).has_value());
    ASSERT_EQ(syntax.Issues().size(), 1u);
    EXPECT_LT(syntax.Issues()[0].message.size(), BOUND);
    EXPECT_THAT(syntax.Issues()[0].message, HasSubstr("bytes in all"));

    // A list of pairs that each start with a string becomes an object. One entry has an overlong
    // key and the other an overlong value, so both the path and the message of an issue are tried.
    nlohmann::json doc = {{runaway, 1}, {"tint", "#" + runaway}};
    engine::JsonFields fields("Doc");
    engine::Color tint;
    EXPECT_FALSE(fields.Read(doc, "tint", tint));
    // "tint" has been asked for by now, so only the overlong key is unknown. With the refused
    // colour this makes the two issues expected.
    fields.ReportUnknownKeys(doc);
    ASSERT_EQ(fields.Issues().size(), 2u);
    EXPECT_LT(fields.Issues()[0].message.size(), BOUND) << "the colour value";
    EXPECT_LT(fields.Issues()[1].path.size(), BOUND) << "the unknown key";

    // A logged line holds both the path and the message, each of which may be up to the bound, so
    // twice the bound is allowed.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_LT(entry.message.size(), 2 * BOUND);
}

TEST(JsonFieldsTest, ParsesHexColours) {
    EXPECT_EQ(engine::ParseHexColor("#FF000080"), (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_EQ(engine::ParseHexColor("#00ff00"), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f})) << "six digits are opaque";
    // The last two have the right length of six characters after the "#", but hold a sign or a
    // prefix that common number parsers accept. The parser must therefore insist on hex digits
    // throughout. The others fail on a missing "#", on letters outside the hex digits, or on a
    // count of five or nine digits.
    for (const char* bad : {"", "FF0000", "#GG0000", "#12345", "#123456789", "#-10000", "#0x0000"}) {
        EXPECT_FALSE(engine::ParseHexColor(bad).has_value()) << bad;
    }
}

}  // namespace

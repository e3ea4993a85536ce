/*
 * Writes messages through the log and reads them back from a LogCapture that is alive while they
 * are written. The tests pin down how floating-point arguments are printed, how a long text is cut
 * to an excerpt, and how an overlong message is bounded.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Gives an empty string when nothing was captured, because back() on an empty list is undefined.
std::string LastMessage(const engine::LogCapture& log) {
    return log.Entries().empty() ? std::string() : log.Entries().back().message;
}

TEST(LogTest, FloatingPointArgumentsPrintExactly) {
    struct Case {
        float single;
        double number;
        const char* expected;
    };
    // fmt's shortest forms give 2^31 as 2147483600, 2^40 as 1099511600000 and 2^63 as 9.223372036854776e+18.
    const Case cases[] = {
        {2147483648.0f, 9223372036854775808.0, "2147483648 9223372036854775808"},
        {1099511627776.0f, 0.1, "1099511627776 0.1"},
        {0.1f, -1e-7, "0.1 -1e-07"},
        {1e30f, 1e300, "1e+30 1e+300"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        engine::Log::Info("{} {}", c.single, c.number);
        EXPECT_EQ(LastMessage(log), c.expected);
    }
    engine::LogCapture log;
    // 2.26 rounds to 2.3, and 3 is padded on the left to six columns, so its five spaces and the
    // separator make the six expected.
    engine::Log::Info("{:.1f} {:>6}", 2.26f, 3);
    EXPECT_EQ(LastMessage(log), "2.3      3") << "a format specification still applies";
}

TEST(LogTest, AnExcerptIsCutAtACharacterBoundaryAndTellsTheWholeLength) {
    EXPECT_EQ(engine::Log::Excerpt("short"), "short");
    EXPECT_EQ(engine::Log::Excerpt("two\nlines\t"), "two lines ") << "control characters would break the line";

    std::string token(10'000'000, 'x');
    std::string excerpt = engine::Log::Excerpt(token);
    // The 40 bytes leave room for the ellipsis and the note of the whole length.
    EXPECT_LT(excerpt.size(), engine::Log::EXCERPT_BYTES + 40);
    EXPECT_THAT(excerpt, StartsWith(std::string(engine::Log::EXCERPT_BYTES, 'x')));
    EXPECT_THAT(excerpt, EndsWith("… (10000000 bytes in all)"));

    // "é" is two bytes; the cut falls inside the one that straddles the limit and must step back before it.
    std::string accents = "a";
    // The one-byte "a" puts each "é" at an odd offset. With a limit of 10, the character at
    // offsets 9 and 10 would be split, so 9 bytes are kept, one less than the limit.
    while (accents.size() < 2 * engine::Log::EXCERPT_BYTES)
        accents += "é";
    std::string cut = engine::Log::Excerpt(accents);
    EXPECT_THAT(cut, StartsWith(accents.substr(0, engine::Log::EXCERPT_BYTES - 1) + "…"));
}

TEST(LogTest, AMessageIsCutToTheLongestALineMayBe) {
    engine::LogCapture log;
    // The prefix "runaway: " has 9 bytes, which gives the 50000009 reported below.
    engine::Log::Error("runaway: {}", std::string(50'000'000, 'y'));
    std::string message = LastMessage(log);
    EXPECT_LT(message.size(), engine::Log::MAX_MESSAGE_BYTES + 40);
    EXPECT_THAT(message, StartsWith("runaway: yyy"));
    EXPECT_THAT(message, HasSubstr("(50000009 bytes in all)"));
}

}  // namespace

/*
 * Feeds small JSON documents to GameLevelLayout::Read and checks the map size, the ornament count
 * and the warnings that come back. A table drives the test, and each row pairs a document with the
 * expected values and a fragment of the expected message. Each row gets a log capture of its own,
 * so a warning is counted only for the document that raised it.
 */
#include "scenes/game_level/game_level_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::HasSubstr;

class GameLevelLayoutTest : public test::EngineTest {};

TEST_F(GameLevelLayoutTest, MapSizesAndOrnamentCountsOutOfRangeAreReportedAndKeptPlayable) {
    struct Case {
        const char* document;
        engine::Vector2 mapSize;
        int ornaments;
        const char* message;
    };
    // A key left out takes its default, 1024 by 1024 or 150 ornaments, so a row with one key also
    // checks the other's default. Each axis is limited on its own: [-5, 1024] becomes 64 by 1024.
    const Case cases[] = {
        {R"({"MapSize": [800, 600], "OrnamentCount": 40})", {800.0f, 600.0f}, 40, ""},
        {R"({"MapSize": [0, 0]})", {64.0f, 64.0f}, 150, "0 is out of range 64..16384; using 64"},
        {R"({"MapSize": [-5, 1024]})", {64.0f, 1024.0f}, 150, "-5 is out of range 64..16384; using 64"},
        {R"({"MapSize": [1e38, 1024]})", {16384.0f, 1024.0f}, 150, "1e+38 is out of range 64..16384; using 16384"},
        {R"({"MapSize": [1024]})", {1024.0f, 1024.0f}, 150, "expected [x, y], found 1 values; using [1024, 1024]"},
        {R"({"OrnamentCount": 100000000})", {1024.0f, 1024.0f}, 1000, "100000000 is out of range 0..1000"},
        {R"({"OrnamentCount": 1e8})", {1024.0f, 1024.0f}, 1000, "is out of range 0..1000; using 1000"},
        {R"({"OrnamentCount": -3})", {1024.0f, 1024.0f}, 0, "-3 is out of range 0..1000; using 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        engine::LogCapture log;
        GameLevelLayout layout = GameLevelLayout::Read(c.document, "scenes/GameLevel");
        EXPECT_EQ(layout.mapSize, c.mapSize);
        EXPECT_EQ(layout.ornamentCount, c.ornaments);
        // An empty message marks a row that must log no warnings at all.
        if (*c.message == '\0') {
            EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0);
        } else {
            EXPECT_TRUE(log.Contains("scenes/GameLevel.", engine::LogLevel::WARNING));
            EXPECT_TRUE(log.Contains(c.message, engine::LogLevel::WARNING));
        }
    }
}

}  // namespace

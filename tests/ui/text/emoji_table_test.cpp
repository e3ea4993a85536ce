/*
 * Checks how tab-separated text becomes a lookup from emoji code to atlas cell, and how the shared
 * table is read from the shipped resource. Parse takes the text together with a source name that
 * it puts in front of its error messages. A bad line costs only its own entry: it is logged with
 * its number and reading goes on.
 */
#include "ui/text/emoji_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "tests/support/engine_fixture.h"

namespace {

class EmojiTableTest : public test::EngineTest {};

TEST_F(EmojiTableTest, ReadsCodesAndCellsSkippingTheHeaderAndEmptyLines) {
    const EmojiTable table = EmojiTable::Parse(
        "name\tcode\tstat\tx\ty\tsize\n"
        "\n"
        "Armor\t[0]\tstat_armor\t0.25\t0.5\t0.125\n"
        "Speed\t[15]\tstat_speed\t0\t1e-1\t0.25\textra\n",
        "test");
    ASSERT_EQ(table.Size(), 2u);
    const EmojiInfo* armor = table.Find("[0]");
    ASSERT_NE(armor, nullptr);
    EXPECT_FLOAT_EQ(armor->x, 0.25f);
    EXPECT_FLOAT_EQ(armor->y, 0.5f);
    EXPECT_FLOAT_EQ(armor->size, 0.125f);
    ASSERT_NE(table.Find("[15]"), nullptr);
    EXPECT_FLOAT_EQ(table.Find("[15]")->y, 0.1f);
    EXPECT_EQ(table.Find("code"), nullptr) << "the header is no entry";
    EXPECT_EQ(table.Find("[1]"), nullptr);
}

TEST_F(EmojiTableTest, ContentErrorsAreLoggedWithTheirLineAndSkipped) {
    struct Case {
        const char* line;
        const char* logged;
    };
    for (const Case& c : {Case{"Armor\t[0]\tstat_armor\t0\t0", "test line 2: 5 columns, 6 needed"},
                          Case{"Armor\t[0]\tstat_armor\tleft\t0\t0.25", "test line 2: x \"left\""},
                          Case{"Armor\t[0]\tstat_armor\t0\t0\t0.25px", "must be reals"},
                          Case{"Armor\t[0]\tstat_armor\t0\t\t0.25", "must be reals"}}) {
        SCOPED_TRACE(c.line);
        engine::LogCapture log;
        const EmojiTable table =
            EmojiTable::Parse(std::string("header\n") + c.line + "\nOk\t[1]\ts\t0\t0\t1\n", "test");
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::ERROR));
        EXPECT_EQ(table.Find("[0]"), nullptr);
        EXPECT_NE(table.Find("[1]"), nullptr) << "the lines after a bad one are still read";
    }
    engine::LogCapture log;
    const EmojiTable table = EmojiTable::Parse("header\nA\t[3]\ta\t0.5\t0\t1\nB\t[3]\tb\t0.75\t0\t1\n", "test");
    EXPECT_TRUE(log.Contains("test line 3: code [3] is listed twice", engine::LogLevel::ERROR));
    ASSERT_EQ(table.Size(), 1u);
    EXPECT_FLOAT_EQ(table.Find("[3]")->x, 0.5f) << "the first entry of a code stands";
}

TEST_F(EmojiTableTest, TheProcessTableIsTheShippedResourceReadOnce) {
    // The root must be set before the first Get, which reads the file and keeps the result; later
    // calls return the same object.
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    const EmojiTable& table = EmojiTable::Get();
    EXPECT_EQ(table.Size(), 16u) << "one picture per stat icon";
    for (int i = 0; i < 16; ++i)
        EXPECT_NE(table.Find("[" + std::to_string(i) + "]"), nullptr) << i;
    EXPECT_EQ(&EmojiTable::Get(), &table);
}

}  // namespace

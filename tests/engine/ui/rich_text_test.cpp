/*
 * Feeds marked-up strings to the parser and inspects the styled characters it returns, both as the
 * text left over and as per-character colour, weight and size. The parser is called directly with
 * a base style and a switch for markup, so no canvas or fixture is needed.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <utf8.h>

namespace {

using engine::Color;
using engine::ui::RichText;
using engine::ui::StyledChar;

// Grey differs from the tag colours used here, so a style that failed to return to the base would
// show.
constexpr Color BASE{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color GREEN_HEX{0.0f, 1.0f, 0.0f, 1.0f};

// Joins the code points before encoding them as UTF-8, so that multi-byte characters can be
// compared with ordinary string literals.
std::string Visible(const std::vector<StyledChar>& chars) {
    std::u32string points;
    for (const StyledChar& c : chars)
        points.push_back(c.codePoint);
    return utf8::utf32to8(points);
}

struct MarkupCase {
    const char* text;
    const char* visible;
};

// A tag is removed only if it is known, has a valid value and, for a closing tag, matches the
// innermost open one. In the crossed case, the bold closer arrives while the colour is innermost
// and so stays as text, after which the colour closer matches. A rejected opening tag leaves its
// closer visible too.
TEST(RichTextTest, MarkupIsRemovedAndAnythingElseStaysText) {
    const MarkupCase cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> x", "bold x"},
        {"<color=#FF0000>red</color>", "red"},
        {"<color=red><b><size=20>all</size></b></color>", "all"},
        {"<i>unknown</i>", "<i>unknown</i>"},
        {"<color=#GG0000>bad</color>", "<color=#GG0000>bad</color>"},
        {"<size=0>zero</size>", "<size=0>zero</size>"},
        {"closing </b> alone", "closing </b> alone"},
        {"<b>crossed<color=red></b></color>", "crossed</b>"},
        {"a < b > c", "a < b > c"},
        {"open <b", "open <b"},
        {"<b>unclosed", "unclosed"},
        {"中<color=red>文</color>字", "中文字"},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Visible(RichText::Parse(c.text, BASE, 14, false, true)), c.visible);
    }
}

TEST(RichTextTest, StylesNestAndUnwind) {
    const std::vector<StyledChar> chars = RichText::Parse(
        "a<color=red>b<b>c<size=30>d</size>e</b><color=#00FF00>f</color>g</color>h", BASE, 14, false, true);
    // Besides checking the text, this guarantees eight characters, so the loop below cannot index
    // past the eight expected entries.
    ASSERT_EQ(Visible(chars), "abcdefgh");
    struct Expected {
        Color color;
        bool bold;
        int size;
    };
    const Expected expected[] = {{BASE, false, 14}, {RED, false, 14},       {RED, true, 14},  {RED, true, 30},
                                 {RED, true, 14},   {GREEN_HEX, false, 14}, {RED, false, 14}, {BASE, false, 14}};
    for (size_t i = 0; i < chars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chars[i].color, expected[i].color);
        EXPECT_EQ(chars[i].bold, expected[i].bold);
        EXPECT_EQ(chars[i].size, expected[i].size);
    }
}

TEST(RichTextTest, ColoursByHexWithAlphaAndByName) {
    // Eight hex digits carry alpha in the last pair: 80 is 128, giving 128 / 255.
    EXPECT_EQ(RichText::Parse("<color=#FF000080>x</color>", BASE, 14, false, true)[0].color,
              (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    Color named;
    ASSERT_TRUE(RichText::NamedColor("yellow", named));
    EXPECT_EQ(named, (Color{1.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(RichText::NamedColor("notacolour", named));
}

TEST(RichTextTest, WithMarkupOffTagsAreText) {
    EXPECT_EQ(Visible(RichText::Parse("<b>x</b>", BASE, 14, false, false)), "<b>x</b>");
    // Square brackets are not markup and survive the stripping.
    EXPECT_EQ(RichText::StripTags("<b>[12]</b> go"), "[12] go");
}

}  // namespace

/*
 * Checks text layout on its own and then text drawn through the render system. The generator tests
 * fill a `TextGenerator` from a string and settings and inspect its quads, line count and content
 * size. The component tests put a `Text` on a canvas, step frames and look at the log or the
 * rendered pixels. Tests that need real glyphs skip themselves when the default font is not
 * installed.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/font.h"
#include "engine/ui/text_generator.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector2;
using engine::ui::Font;
using engine::ui::Text;
using engine::ui::TextGenerationSettings;
using engine::ui::TextGenerator;

bool HaveFont() {
    return std::filesystem::exists(Text::DefaultFontPath());
}

// A macro rather than a function, because `GTEST_SKIP` returns from the function it stands in;
// inside a helper it would leave only the helper and the test would run on.
#define REQUIRE_FONT()                                         \
    if (!HaveFont())                                           \
    GTEST_SKIP() << "the CJK font " << Text::DefaultFontPath() \
                 << " is not installed "                       \
                    "(fonts-wqy-microhei); text layout cannot be checked"

// Shared settings at font size 20. `extents` is the rectangle to lay out in, and tests that are
// not about wrapping pass one wide enough for a single line.
TextGenerationSettings Settings(Vector2 extents, bool wrap = true) {
    TextGenerationSettings settings;
    settings.font = Font::Load(Text::DefaultFontPath());
    settings.fontSize = 20;
    settings.extents = extents;
    settings.wrap = wrap;
    return settings;
}

struct CountCase {
    const char* text;
    size_t visible;
};

TEST(TextGeneratorTest, OneQuadPerVisibleCodePointInOrder) {
    REQUIRE_FONT();
    // Spaces have quads, so "HP 生命 42" counts 8, while a newline has none, so "two\nlines" counts
    // 3 + 5. Recognised tags vanish, but `<i>` is not one of them: its 3 + 4 + 4 characters all
    // stay as text. A carriage return keeps one quad.
    const CountCase cases[] = {
        {"abc", 3},        {"生命值", 3}, {"HP 生命 42", 8},   {"<color=red>红</color><b>b</b><size=30>大</size>", 3},
        {"two\nlines", 8}, {"\r\n", 1},   {"<i>kept</i>", 11}, {"", 0},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.text);
        TextGenerator generator;
        ASSERT_TRUE(generator.Populate(c.text, Settings({1000, 100})));
        EXPECT_EQ(generator.Quads().size(), c.visible);
    }
    TextGenerator generator;
    generator.Populate("a生b", Settings({1000, 100}));
    ASSERT_EQ(generator.Quads().size(), 3u);
    EXPECT_EQ(generator.Quads()[1].codePoint, U'生');
    EXPECT_LT(generator.Quads()[0].corners[0].x, generator.Quads()[1].corners[0].x);
    EXPECT_LT(generator.Quads()[1].corners[0].x, generator.Quads()[2].corners[0].x);
}

TEST(TextGeneratorTest, ACarriageReturnKeepsItsQuadButTakesNoRoomAndDrawsNothing) {
    REQUIRE_FONT();
    TextGenerator withReturn;
    ASSERT_TRUE(withReturn.Populate("ab\r\ncd", Settings({1000, 100})));
    TextGenerator without;
    ASSERT_TRUE(without.Populate("ab\ncd", Settings({1000, 100})));
    // The quads are a, b, the carriage return, c and d, which puts the return at index 2.
    ASSERT_EQ(withReturn.Quads().size(), 5u);
    EXPECT_EQ(withReturn.Quads()[2].codePoint, U'\r');
    EXPECT_EQ(withReturn.Quads()[2].page, -1) << "no pixels: no missing-glyph box";
    EXPECT_EQ(withReturn.Quads()[2].corners[0].x, withReturn.Quads()[2].corners[1].x) << "no width";
    EXPECT_EQ(withReturn.ContentSize().x, without.ContentSize().x);
}

TEST(TextGeneratorTest, WrapsAtWordsAndAnywhereInCjk) {
    REQUIRE_FONT();
    TextGenerator generator;
    generator.Populate("one two three", Settings({70, 200}));
    EXPECT_GE(generator.LineCount(), 2);
    // If a character is about as wide as the font size of 20, two fit into 50 and ten need some
    // five lines. The bound of 4 leaves room for the font's own metrics.
    generator.Populate("一二三四五六七八九十", Settings({50, 200}));
    EXPECT_GE(generator.LineCount(), 4);
    EXPECT_LE(generator.ContentSize().x, 50.0f);
    generator.Populate("一二三四五六七八九十", Settings({50, 200}, false));
    EXPECT_EQ(generator.LineCount(), 1);
    // `PreferredWidth` gets settings that wrap at 50 and still has to return the width of the
    // unwrapped line.
    EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("一二三四五六七八九十", Settings({50, 200})),
                    generator.ContentSize().x);
}

TEST(TextGeneratorTest, AlignmentPlacesTheLineInTheRectangle) {
    REQUIRE_FONT();
    // Positions are measured from the centre of the rectangle, so a width of 400 has its edges at
    // −200 and 200. Corner 0 is on the left of a quad and corner 1 on the right; the tolerances
    // allow for the space around the glyph.
    TextGenerationSettings settings = Settings({400, 100});
    TextGenerator generator;
    settings.alignment = engine::ui::TextAnchor::UPPER_LEFT;
    generator.Populate("x", settings);
    EXPECT_NEAR(generator.Quads()[0].corners[0].x, -200.0f, 3.0f);
    settings.alignment = engine::ui::TextAnchor::MIDDLE_RIGHT;
    generator.Populate("x", settings);
    EXPECT_NEAR(generator.Quads()[0].corners[1].x, 200.0f, 3.0f);
    EXPECT_NEAR(generator.Quads()[0].corners[0].y, 10.0f, 8.0f);
}

TEST(TextGeneratorTest, WithoutAFontNothingIsLaidOut) {
    TextGenerator generator;
    // The settings hold no font, so this test runs on machines without one too.
    TextGenerationSettings settings;
    EXPECT_FALSE(generator.Populate("abc", settings));
    EXPECT_TRUE(generator.Quads().empty());
}

class TextTest : public test::UITest {};

TEST_F(TextTest, AMissingFontIsLoggedOnceAndDrawsNothing) {
    engine::LogCapture log;
    engine::ui::Canvas& canvas = MakeCanvas();
    Text& text = MakeBox(canvas.GetSceneObject(), "Label", {0, 0}, {200, 50}).AddComponent<Text>();
    text.SetFontPath("/nonexistent/font.ttf");
    text.SetText("hello");
    engine::RenderSystem::Get().SetBackend(std::make_unique<engine::NullRenderBackend>());
    // Two frames, so that an error repeated per frame would be counted twice.
    Step(2);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf", engine::LogLevel::ERROR));
    // The cast holds because the null backend was installed a few lines above.
    const auto* backend = static_cast<engine::NullRenderBackend*>(engine::RenderSystem::Get().Backend());
    EXPECT_TRUE(backend->Quads().empty());
}

TEST_F(TextTest, ASoftwareRenderOfAnImageAndATextIsNotBlank) {
    auto software = engine::SdlRenderBackend::CreateSoftware(1136, 640);
    ASSERT_TRUE(software);
    engine::RenderSystem::Get().SetBackend(std::move(software));
    engine::ui::Canvas& canvas = MakeCanvas();
    engine::ui::Image& image = MakeImage(canvas.GetSceneObject(), "Panel", {-300, 0}, {200, 100});
    image.SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    Text& text = MakeBox(canvas.GetSceneObject(), "Label", {200, 0}, {400, 100}).AddComponent<Text>();
    text.SetText("生命 <color=red>HP</color>");
    text.SetFontSize(40);

    // The capture has to be requested before the frame is stepped, and is taken afterwards.
    engine::RenderSystem::Get().CaptureNextFrame();
    Step();
    std::optional<engine::Image> frame = engine::RenderSystem::Get().TakeCapture();
    ASSERT_TRUE(frame);
    // The panel covers (168, 270)-(368, 370) in canvas units; screen rows run from the top.
    EXPECT_EQ(frame->GetPixel(268, 320), (engine::Color32{0, 0, 255, 255}));
    // The skip comes only after the panel's pixel is checked, so that part still runs without the
    // font.
    if (!HaveFont()) GTEST_SKIP() << "the CJK font is not installed (fonts-wqy-microhei): text pixels not checked";
    int lit = 0;
    // The label is 400 × 100 around x = 768, so its box covers columns 568 to 967 and rows 270 to
    // 369, clear of the panel. Any pixel that is not opaque black counts as lit.
    for (int y = 270; y < 370; ++y) {
        for (int x = 568; x < 968; ++x) {
            if (frame->GetPixel(x, y) != engine::Color32{0, 0, 0, 255}) ++lit;
        }
    }
    EXPECT_GT(lit, 200) << "the text's glyphs reached the screen";
}

}  // namespace

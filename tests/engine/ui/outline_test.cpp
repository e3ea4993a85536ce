/*
 * Checks the outline effect in two ways: by handing Apply a hand-built list of quads, and by
 * letting a text component build its mesh with an outline on the same object. In both, a glyph
 * ends up as five quads, four tinted copies followed by the original, so the tests find copies and
 * originals by index.
 */
#include "engine/ui/outline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::Outline;
using engine::ui::Text;
using engine::ui::UIQuad;

// Builds a quad 4 wide and 6 high from its top-left corner, with corners running clockwise and y
// pointing up. Corner 2 is therefore the top-left plus (4, -6), which the shift checks rely on.
UIQuad Quad(Vector2 topLeft, Color color) {
    UIQuad quad;
    quad.corners = {topLeft, topLeft + Vector2{4, 0}, topLeft + Vector2{4, -6}, topLeft + Vector2{0, -6}};
    quad.color = color;
    return quad;
}

class OutlineTest : public test::UITest {
protected:
    Outline& outline = Create("Label").AddComponent<Outline>();
};

TEST_F(OutlineTest, DrawsFourDiagonalCopiesInItsColourUnderTheQuads) {
    outline.SetEffectColor({0.0f, 0.0f, 1.0f, 0.5f});
    outline.SetEffectDistance({2.0f, -3.0f});
    const Color half{1.0f, 1.0f, 1.0f, 0.5f};
    std::vector<UIQuad> mesh{Quad({-50, 50}, {}), Quad({0, 0}, {}), Quad({10, 0}, half)};
    // Outlining starts at index 1, so one quad stays as it was and two become five each: 1 + 2 × 5
    // = 11. Copies fill indices 1 to 8 in pairs, one pair per shift, and the originals land at 9
    // and 10.
    outline.Apply(mesh, 1);

    ASSERT_EQ(mesh.size(), 1u + 2u * 5u);
    EXPECT_EQ(mesh[0].corners[0], (Vector2{-50, 50})) << "quads before the first one are not outlined";
    const Vector2 shifts[] = {{2, 3}, {2, -3}, {-2, 3}, {-2, -3}};
    for (size_t s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const UIQuad& first = mesh[1 + 2 * s];
        const UIQuad& second = mesh[2 + 2 * s];
        EXPECT_EQ(first.corners[0], shifts[s]);
        EXPECT_EQ(first.corners[2], (shifts[s] + Vector2{4, -6}));
        EXPECT_EQ(second.corners[0], (Vector2{10, 0} + shifts[s]));
        EXPECT_EQ(first.color, (Color{0.0f, 0.0f, 1.0f, 0.5f}));
        // The effect's alpha is multiplied by the quad's own: 0.5 × 0.5 = 0.25.
        EXPECT_EQ(second.color, (Color{0.0f, 0.0f, 1.0f, 0.25f})) << "a faded glyph has a faded outline";
    }
    EXPECT_EQ(mesh[9].corners[0], (Vector2{0, 0})) << "the glyphs themselves come last, on top";
    EXPECT_EQ(mesh[10].color, half);
}

TEST_F(OutlineTest, ATextDrawsItsOutlineOnlyWhileItIsEnabled) {
    if (!std::filesystem::exists(Text::DefaultFontPath())) GTEST_SKIP() << "the CJK font is not installed";
    engine::ui::Canvas& canvas = MakeCanvas();
    Text& text = MakeBox(canvas.GetSceneObject(), "Label", {}, {300, 60}).AddComponent<Text>();
    text.SetText("ab");
    Outline& own = text.GetSceneObject().AddComponent<Outline>();
    own.SetEffectColor({1.0f, 0.0f, 0.0f, 1.0f});
    text.UpdateGeometry();
    std::vector<UIQuad> mesh;
    text.PopulateMesh(mesh);
    // Two glyphs give 2 × 5 quads: eight red copies, then the glyphs from index 8 in the text's
    // own colour.
    ASSERT_EQ(mesh.size(), 10u);
    EXPECT_EQ(mesh[0].color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(mesh[8].color, text.GetColor());

    own.SetEnabled(false);
    mesh.clear();
    text.PopulateMesh(mesh);
    EXPECT_EQ(mesh.size(), 2u);
}

}  // namespace

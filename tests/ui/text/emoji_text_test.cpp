/*
 * Checks that an emoji code in a label is laid out as two X placeholders and then drawn as one
 * picture from the atlas in their place. The fixture writes a small emoji.txt into a temporary
 * directory, points Resources at it and registers a blank atlas, so that a quad's texture tells a
 * picture from a glyph. Label builds a text and lays it out, Mesh collects its quads, and plain
 * Text labels spelling the placeholders out serve as the reference.
 */
#include "ui/text/emoji_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "tests/engine/ui/ui_fixture.h"
#include "ui/text/emoji_table.h"

namespace {

using engine::Vector2;
using engine::ui::Text;
using engine::ui::UIQuad;

/// Emoji texts over a small table of their own ([1], [2] and [10]) and a 4 × 4 atlas texture.
class EmojiTextTest : public test::UITest {
protected:
    // This work is done here and not in a constructor because GTEST_SKIP in SetUp keeps the test
    // body from running.
    void SetUp() override {
        if (!std::filesystem::exists(Text::DefaultFontPath())) GTEST_SKIP() << "the CJK font is not installed";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests that run at the same time out of each other's
        // directories.
        m_root = std::filesystem::temp_directory_path() /
                 ("marrowvale_emoji_" + std::to_string(getpid()) + "_" + test->name());
        std::filesystem::create_directories(m_root / "UI");
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(m_root / "UI" / "emoji.txt") << "name\tcode\tstat\tx\ty\tsize\n"
                                                      "One\t[1]\ts\t0.25\t0.5\t0.25\n"
                                                      "Two\t[2]\ts\t0\t0\t0.5\n"
                                                      "Ten\t[10]\ts\t0.5\t0.5\t0.5\n";
        engine::Resources::SetRoot(m_root.string());
        atlas = std::make_shared<engine::Texture>(engine::Image(4, 4), "atlas");
        engine::SpriteLibrary::Register(EmojiTable::ATLAS, engine::Sprite::Create(atlas));
        canvas = &MakeCanvas().GetSceneObject();
    }

    // This also runs after a skipped SetUp, when m_root is still empty and there is nothing to
    // remove. The error code overload keeps a failed removal from throwing out of the destructor.
    ~EmojiTextTest() override {
        engine::SpriteLibrary::Release(EmojiTable::ATLAS);
        engine::Resources::SetRoot(m_previousRoot);
        std::error_code ignored;
        if (!m_root.empty()) std::filesystem::remove_all(m_root, ignored);
    }

    template <class T = EmojiText>
    T& Label(const std::string& text) {
        // T can be plain Text to get a reference label with the same box and font size.
        // UpdateGeometry lays the text out at once, so the glyphs can be read without running a
        // frame.
        T& label = MakeBox(*canvas, "Label", {}, {600, 100}).AddComponent<T>();
        label.SetFontSize(24);
        label.SetText(text);
        label.UpdateGeometry();
        return label;
    }

    static std::vector<UIQuad> Mesh(Text& label) {
        std::vector<UIQuad> mesh;
        label.PopulateMesh(mesh);
        return mesh;
    }

    std::shared_ptr<engine::Texture> atlas;
    engine::SceneObject* canvas = nullptr;

private:
    // Read while the fixture is constructed, before SetUp changes the root.
    std::string m_previousRoot = engine::Resources::Root();
    std::filesystem::path m_root;
};

TEST_F(EmojiTextTest, APictureReplacesBothPlaceholdersOfAKnownCode) {
    EmojiText& label = Label("a[1]b");
    const auto& glyphs = label.Generator().Quads();
    ASSERT_EQ(glyphs.size(), 4u) << "the code lays out as two placeholders";
    EXPECT_EQ(glyphs[1].codePoint, U'X');
    EXPECT_EQ(glyphs[2].codePoint, U'X');
    const std::vector<UIQuad> mesh = Mesh(label);
    // Four glyphs become three quads: a, the picture, b.
    ASSERT_EQ(mesh.size(), 3u);
    EXPECT_NE(mesh[0].texture, atlas);
    EXPECT_EQ(mesh[1].texture, atlas);
    EXPECT_NE(mesh[2].texture, atlas);

    // The picture is a square of 1.4 placeholder widths, 0.3 of its side right of the first placeholder and
    // centred on it vertically.
    const std::vector<UIQuad> plain = Mesh(Label<Text>("aXXb"));
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(mesh[0].corners, plain[0].corners);
    EXPECT_EQ(mesh[2].corners, plain[3].corners) << "b keeps its place";
    const UIQuad& x = plain[1];
    const float w = x.corners[1].x - x.corners[0].x;
    // A placeholder 10 wide gives a picture of side 14 that starts 4.2 to the right of the
    // placeholder's left edge.
    const float d = 1.4f * w;
    const float centre = (x.corners[0].y + x.corners[2].y) / 2.0f;
    const UIQuad& picture = mesh[1];
    EXPECT_NEAR(picture.corners[0].x, x.corners[0].x + 0.3f * d, 1e-3f);
    EXPECT_NEAR(picture.corners[1].x - picture.corners[0].x, d, 1e-3f);
    EXPECT_NEAR(picture.corners[0].y - picture.corners[3].y, d, 1e-3f);
    EXPECT_FLOAT_EQ(picture.corners[2].x, picture.corners[1].x);
    EXPECT_NEAR((picture.corners[0].y + picture.corners[2].y) / 2.0f, centre, 1e-3f);
    EXPECT_EQ(picture.color, x.color);

    // The cell [1] is (0.25, 0.5) of side 0.25, y up; inset by 1/64 of its side; quads take v from the top.
    const float p = 0.25f / 64.0f;
    // The inset is 0.00390625, so u runs from 0.25390625 to 0.49609375. It keeps sampling from
    // reaching into the neighbouring cells.
    EXPECT_FLOAT_EQ(picture.uvs[0].x, 0.25f + p);
    EXPECT_FLOAT_EQ(picture.uvs[0].y, 1.0f - (0.75f - p));
    EXPECT_FLOAT_EQ(picture.uvs[2].x, 0.5f - p);
    EXPECT_FLOAT_EQ(picture.uvs[2].y, 1.0f - (0.5f + p));
}

TEST_F(EmojiTextTest, EachPictureSitsOnItsOwnCodeWhateverCameBefore) {
    // In "a[1]b[2]" a is 0, the first code takes 1 and 2, b is 3 and the second code starts at 4.
    // A carriage return counts as a character though the line feed does not, [a] is no code and
    // keeps its three characters, and the CJK sign counts once however many bytes it has.
    struct Case {
        const char* text;
        std::vector<size_t> at;
    };
    // Every code counts as two characters, also one the table lacks ([77]); markup and line feeds take none.
    for (const Case& c :
         {Case{"[1][2]", {0, 2}}, Case{"a[1]b[2]", {1, 4}}, Case{"[77]x[1]", {3}}, Case{"[10]a[1]", {0, 3}},
          Case{"ab\r\n[1]", {3}}, Case{"ab\n[1]", {2}}, Case{"<color=red>[1]</color>c[2]", {0, 3}}, Case{"[a][1]", {3}},
          Case{"[1]  [2]", {0, 4}}, Case{"生[1]", {1}}}) {
        SCOPED_TRACE(c.text);
        EmojiText& label = Label(c.text);
        std::vector<size_t> at;
        for (const auto& [index, info] : label.PicturePositions(EmojiTable::Get())) {
            at.push_back(index);
            // A picture stands for two placeholders, so the one after the index has to exist too.
            ASSERT_LT(index + 1, label.Generator().Quads().size());
            EXPECT_EQ(label.Generator().Quads()[index].codePoint, U'X');
            EXPECT_EQ(label.Generator().Quads()[index + 1].codePoint, U'X');
        }
        EXPECT_EQ(at, c.at);
        label.GetSceneObject().SetActive(false);
    }
}

TEST_F(EmojiTextTest, UnknownCodesAndLabelsWithoutRichTextShowThePlaceholders) {
    EmojiText& unknown = Label("[9]");
    std::vector<UIQuad> mesh = Mesh(unknown);
    ASSERT_EQ(mesh.size(), 2u);
    EXPECT_NE(mesh[0].texture, atlas);

    EmojiText& plain = Label("[1]");
    plain.SetRichText(false);
    // The label was laid out with rich text on, so it has to be laid out again after the switch.
    plain.UpdateGeometry();
    EXPECT_TRUE(plain.PicturePositions(EmojiTable::Get()).empty());
    mesh = Mesh(plain);
    ASSERT_EQ(mesh.size(), 2u);
    EXPECT_NE(mesh[1].texture, atlas);
}

TEST_F(EmojiTextTest, ACodeMeasuresAsItsPlaceholdersAndSpacesDoNotBreak) {
    EXPECT_FLOAT_EQ(Label("[1]").PreferredWidth(), Label<Text>("XX").PreferredWidth());
    EmojiText& label = Label("[1]   HP");
    // Two placeholders, three spaces and two letters make 7; the spaces at 2 to 4 become no-break
    // spaces, which keep the value on the line of its picture.
    ASSERT_EQ(label.Generator().Quads().size(), 7u);
    for (size_t i = 2; i < 5; ++i)
        EXPECT_EQ(label.Generator().Quads()[i].codePoint, U'\u00A0') << i;
}

TEST_F(EmojiTextTest, WithoutTheAtlasThePictureIsLeftOutAndLogged) {
    engine::SpriteLibrary::Release(EmojiTable::ATLAS);
    // The shared table is kept once read, so it is dropped here to make the next Get look for the
    // atlas again.
    EmojiTable::Reset();
    engine::LogCapture log;
    EXPECT_EQ(EmojiTable::Get().Atlas(), nullptr);
    EXPECT_TRUE(log.Contains("no atlas", engine::LogLevel::WARNING));
    // Only a and b are drawn: a known code without its picture does not fall back to the
    // placeholders.
    EXPECT_EQ(Mesh(Label("a[1]b")).size(), 2u);
}

}  // namespace

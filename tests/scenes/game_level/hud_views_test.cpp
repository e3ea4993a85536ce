/*
 * Builds the stats panel and the elite container on the two halves of one canvas, checks the rows'
 * layout, then renders a frame and inspects its texts, pixels and mesh. The fixture registers a
 * substitute atlas before the views are built and releases it at the end. Shoot sets the language
 * and a software backend, fills in the player's data, steps once, shows both views and captures
 * the second step. The parameterised test runs this once per language.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_level/attributes_panel_view.h"
#include "scenes/game_level/elite_container_view.h"
#include "tests/core/run/run_fixture.h"
#include "ui/hud/ui_elite_container.h"
#include "ui/hud/ui_player_attributes.h"
#include "ui/text/emoji_table.h"
#include "ui/text/emoji_text.h"

namespace {

/// A stand-in for the generated atlas: 4 × 4 cells, each a coloured square with a clear rim.
std::shared_ptr<const engine::Sprite> StandInAtlas() {
    constexpr int CELL = 16;
    engine::Image image(4 * CELL, 4 * CELL);
    for (int cell = 0; cell < 16; ++cell) {
        // Each cell gets its own colour within byte range: cell 0 is (80, 200, 220) and cell 15 is
        // (230, 80, 220).
        const engine::Color32 color{static_cast<uint8_t>(80 + cell * 10), static_cast<uint8_t>(200 - cell * 8), 220,
                                    255};
        // Cells run row by row. Cell 6 is column 2, row 1, so it fills x 34 to 45 and y 18 to 29,
        // leaving two clear pixels on each side.
        for (int y = 2; y < CELL - 2; ++y) {
            for (int x = 2; x < CELL - 2; ++x)
                image.SetPixel((cell % 4) * CELL + x, (cell / 4) * CELL + y, color);
        }
    }
    return engine::Sprite::Create(std::make_shared<engine::Texture>(std::move(image), "emoji_atlas"));
}

/// The stats panel and the elite container side by side on a canvas, as the run's pages will hold them.
class HudViewsTest : public test::RunTest {
protected:
    HudViewsTest() {
        // The data root and the atlas are in place before the views are built, so whatever they
        // look up then can be found.
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        engine::SpriteLibrary::Register(EmojiTable::ATLAS, StandInAtlas());
        local->InitStats();
        engine::SceneObject& canvas = Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::SceneObject& left = canvas.CreateChild("Left");
        auto& leftRect = engine::ui::RectTransform::Of(left);
        // With a zero size delta the rect is exactly its anchored area: on a canvas 1136 wide,
        // each half is 568.
        leftRect.SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
        leftRect.SetSizeDelta({0.0f, 0.0f});
        engine::SceneObject& right = canvas.CreateChild("Right");
        auto& rightRect = engine::ui::RectTransform::Of(right);
        rightRect.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
        rightRect.SetSizeDelta({0.0f, 0.0f});
        attributes = &AttributesPanelView::Build(left);
        container = &EliteContainerView::Build(right);
    }

    /// Draws a frame of the two in `language` and keeps it as a picture to look at; whether it was drawn.
    std::optional<engine::Image> Shoot(const char* language) {
        // Call this before the fixture's first Step, and for one language only: labels already
        // written would stay in the earlier language.
        engine::Localizer::SetLanguage(language);
        auto software = engine::SdlRenderBackend::CreateSoftware(1136, 640);
        // Without a software renderer there is no picture, and the caller's ASSERT on the result
        // fails.
        if (!software) return std::nullopt;
        engine::RenderSystem::Get().SetBackend(std::move(software));
        local->SetInt("stat_max_hp", 12);
        local->SetInt("stat_speed", -5);
        local->SetInt("stat_dodge", 75);
        // CurrentWave is set to 3 below and the first scheduled entry is 4; the tip is expected to
        // read 5, one above the stored wave.
        local->EliteSchedule = {{4, EliteWaveKind::ELITE, nullptr},
                                {9, EliteWaveKind::HORDE, nullptr},
                                {14, EliteWaveKind::ELITE, nullptr}};
        PlayerRunData::CurrentWave = 3;
        Step();  // the labels are translated on the first frame
        attributes->ShowPage(true);
        container->InitShowData();
        // The capture is requested before the step that draws the frame and collected after it.
        engine::RenderSystem::Get().CaptureNextFrame();
        Step();
        std::optional<engine::Image> frame = engine::RenderSystem::Get().TakeCapture();
        // One file per language, overwritten by the next run.
        const std::filesystem::path picture =
            std::filesystem::temp_directory_path() / (std::string("hud_views_") + language + ".png");
        if (frame) frame->SavePng(picture.string());
        return frame;
    }

    // The library is shared by the whole process, so the atlas would otherwise stay registered for
    // later tests.
    ~HudViewsTest() override { engine::SpriteLibrary::Release(EmojiTable::ATLAS); }

    UIPlayerAttributes* attributes = nullptr;
    UIEliteContainer* container = nullptr;
};

TEST_F(HudViewsTest, ThePanelHasSixteenRowsOfTwentyEightPixelsInOrder) {
    const engine::Rect panel = attributes->GetSceneObject().GetComponent<engine::ui::RectTransform>()->CanvasRect();
    EXPECT_FLOAT_EQ(panel.Size().x, AttributesPanelView::WIDTH);
    // Canvas y grows upward, so max.y is a row's top. After the first pass this holds the previous
    // row's bottom: if that row spans 600 down to 572, the next may start no higher than 572.
    float lastTop = panel.max.y;
    for (size_t i = 0; i < STAT_ROW_COUNT; ++i) {
        SCOPED_TRACE(i);
        const EmojiText* label = attributes->Labels[i].Get();
        ASSERT_NE(label, nullptr);
        const engine::Rect row = label->GetRectTransform().CanvasRect();
        EXPECT_FLOAT_EQ(row.Size().y, AttributesPanelView::ROW_HEIGHT);
        EXPECT_LE(row.max.y, lastTop);
        EXPECT_GE(row.min.x, panel.min.x);
        EXPECT_LE(row.max.x, panel.max.x);
        lastTop = row.min.y;
    }
    // The last row's bottom still lies inside the panel.
    EXPECT_GE(lastTop, panel.min.y);
    EXPECT_EQ(container->EliteElemts.size(), static_cast<size_t>(EliteContainerView::ITEM_COUNT));
}

// Each language in a fresh panel: the labels are written once, on the first frame.
class HudViewsLanguageTest : public HudViewsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HudViewsLanguageTest, ThePanelAndTheContainerRead) {
    if (!std::filesystem::exists(engine::ui::Text::DefaultFontPath())) GTEST_SKIP() << "the CJK font is not installed";
    std::optional<engine::Image> frame = Shoot(GetParam());
    ASSERT_TRUE(frame);
    EXPECT_EQ(attributes->Labels[0]->GetText(), "[9]   " + engine::Localizer::Translate("Txt_Stats_Name_MaxHP"));
    // The pattern is a translation known only at run time, so fmt::runtime is needed to bypass the
    // compile-time format check.
    EXPECT_EQ(container->EliteInfoText->GetText(),
              fmt::format(fmt::runtime(engine::Localizer::Translate("Txt_GameUI_Tip_Elite")), 5));
    // The first row's name and value lie light over the panel's dark card.
    int lit = 0;
    const engine::Rect row = attributes->Labels[0]->GetRectTransform().CanvasRect();
    for (int y = 640 - static_cast<int>(row.max.y); y < 640 - static_cast<int>(row.min.y); ++y) {
        for (int x = static_cast<int>(row.min.x); x < static_cast<int>(row.max.x); ++x) {
            if (frame->GetPixel(x, y).g > 150) ++lit;
        }
    }
    EXPECT_GT(lit, 40);
    // The row's icon is drawn from the atlas before its name.
    const std::vector<engine::ui::UIQuad> mesh = [&] {
        std::vector<engine::ui::UIQuad> quads;
        attributes->Labels[0]->PopulateMesh(quads);
        return quads;
    }();
    ASSERT_FALSE(mesh.empty());
    // The first quad is the icon's, so its texture must be the atlas and not the font's.
    EXPECT_EQ(mesh[0].texture, EmojiTable::Get().Atlas());
}

INSTANTIATE_TEST_SUITE_P(Languages, HudViewsLanguageTest, ::testing::Values("en", "zh-CN"));

}  // namespace

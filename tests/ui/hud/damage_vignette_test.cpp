/*
 * Checks how the damage vignette turns health into the clear share of its image, and what that
 * looks like on screen. Most tests call UpdateFromHp and read the material's multiplier back. One
 * draws real frames with a software backend and compares pixels, since the number alone does not
 * show that the edge reddens. The last covers bad health values and a missing image, which are
 * logged instead of changing the rim.
 */
#include "ui/hud/damage_vignette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_library.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::ui::Image;

/// The HUD's vignette as the run's screen wires it: the rim art over the whole canvas in the vignette look.
class DamageVignetteTest : public test::UITest {
protected:
    // The references are initialised in the order they are declared, so `image` has to stay
    // declared before `vignette`, which is added to the image's object.
    DamageVignetteTest()
        : image(MakeImage(MakeCanvas().GetSceneObject(), "Vignette", {0, 0},
                          {static_cast<float>(engine::RenderSystem::REFERENCE_SIZE.width),
                           static_cast<float>(engine::RenderSystem::REFERENCE_SIZE.height)})),
          vignette(image.GetSceneObject().AddComponent<DamageVignette>()) {
        // The root is set before the sprite is loaded from a path below it.
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        image.SetSprite(engine::SpriteLibrary::Load("shapes/vignette"));
        image.SetMaterial(engine::ui::ImageMaterial::VIGNETTE);
        image.SetRaycastTarget(false);
        vignette.Vignette = image;
    }

    float Multiplier() const { return image.GetMaterialFloat(Image::MULTIPLIER); }

    /// The red of the screen's left edge and of its centre in a frame drawn over black.
    std::pair<int, int> EdgeAndCentreRed() {
        // The capture is requested before the step that draws the frame and collected after it.
        engine::RenderSystem::Get().CaptureNextFrame();
        Step();
        std::optional<engine::Image> frame = engine::RenderSystem::Get().TakeCapture();
        // No captured frame gives −1, which the test's check for an edge above 0 then rejects.
        if (!frame) return {-1, -1};
        // Samples at half height, 2 pixels from the left edge and at 568, half of the 1136 pixels
        // the test's backend is wide.
        return {frame->GetPixel(2, 320).r, frame->GetPixel(568, 320).r};
    }

    Image& image;
    DamageVignette& vignette;
};

TEST_F(DamageVignetteTest, TheClearShareFollowsTheHealthLeftBetweenItsBounds) {
    struct Case {
        float hp;
        float max;
        float multiplier;
    };
    // The share is hp / max held between 0.3 and 0.8: 65/100 stays 0.65, 10/100 is raised to 0.3
    // and 150/100 is lowered to 0.8. Health of 0 or below is still valid as long as the maximum is
    // positive.
    for (Case c : {Case{1, 1, 0.8f}, Case{100, 100, 0.8f}, Case{10, 100, 0.3f}, Case{50, 100, 0.5f},
                   Case{65, 100, 0.65f}, Case{-20, 100, 0.3f}, Case{150, 100, 0.8f}, Case{0, 30, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.max);
        vignette.UpdateFromHp(c.hp, c.max);
        EXPECT_FLOAT_EQ(Multiplier(), c.multiplier);
    }
}

TEST_F(DamageVignetteTest, TheRimReddensTheScreenEdgeMoreAtLowHealthAndLeavesTheCentreClear) {
    auto software = engine::SdlRenderBackend::CreateSoftware(1136, 640);
    ASSERT_TRUE(software);
    engine::RenderSystem::Get().SetBackend(std::move(software));
    vignette.UpdateFromHp(1, 1);
    const auto [healthyEdge, healthyCentre] = EdgeAndCentreRed();
    // Full health gives the upper bound 0.8 and 5/100 the lower bound 0.3. The smaller clear share
    // lets more red in at the edge, while the centre stays black in both frames.
    vignette.UpdateFromHp(5, 100);
    const auto [hurtEdge, hurtCentre] = EdgeAndCentreRed();
    EXPECT_GT(healthyEdge, 0) << "a faint rim even at full health";
    EXPECT_GT(hurtEdge, healthyEdge * 2);
    EXPECT_EQ(healthyCentre, 0);
    EXPECT_EQ(hurtCentre, 0);
}

TEST_F(DamageVignetteTest, AHealthWithoutAPositiveMaximumIsLoggedAndLeavesTheRim) {
    // Sets a known 0.4 first, so each rejected call below can be shown to have left it alone.
    vignette.UpdateFromHp(40, 100);
    // NaN compares false with everything, so a check such as max <= 0 would not catch it; both
    // arguments are tried.
    for (auto [hp, max] : {std::pair{5.0f, 0.0f}, std::pair{0.0f, 0.0f}, std::pair{5.0f, -10.0f},
                           std::pair{NAN, 100.0f}, std::pair{5.0f, NAN}}) {
        SCOPED_TRACE(testing::Message() << hp << "/" << max);
        // A new capture for each case, so an error logged by an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        vignette.UpdateFromHp(hp, max);
        EXPECT_TRUE(log.Contains("DamageVignette: health", engine::LogLevel::ERROR));
        EXPECT_FLOAT_EQ(Multiplier(), 0.4f);
    }
    // Only the component's reference is emptied. The health passed next is valid, so the warning
    // can come only from the missing image.
    vignette.Vignette.Reset();
    engine::LogCapture log;
    vignette.UpdateFromHp(1, 1);
    EXPECT_TRUE(log.Contains("Vignette: DamageVignette: no vignette image", engine::LogLevel::WARNING));
}

}  // namespace

/*
 * Checks how an image's material settings change what is drawn, and how bad settings are handled.
 * The fixture swaps in a backend that keeps its quads, so DrawnAlpha can step a frame and read the
 * alpha of the first quad. The constructor must install that backend first, because DrawnAlpha
 * casts to its type unchecked.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/null_render_backend.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::ui::Image;
using engine::ui::ImageMaterial;

/// One half-transparent image on a canvas drawn into a backend that keeps its quads.
class ImageMaterialTest : public test::UITest {
protected:
    ImageMaterialTest() : image(MakeImage(MakeCanvas().GetSceneObject(), "Rim", {0, 0}, {100, 100})) {
        image.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
        engine::RenderSystem::Get().SetBackend(std::make_unique<engine::NullRenderBackend>());
    }

    /// The alpha the image was drawn with in a new frame, or none when it drew nothing.
    std::optional<float> DrawnAlpha() {
        Step();
        const auto* backend = static_cast<engine::NullRenderBackend*>(engine::RenderSystem::Get().Backend());
        if (backend->Quads().empty()) return std::nullopt;
        return backend->Quads().front().color.a;
    }

    Image& image;
};

// The drawn alpha is the image's own 0.5 times one minus the multiplier: 0.25 gives 0.5 * 0.75 =
// 0.375, and 0 gives the full 0.5. A fully closed share draws no quad.
TEST_F(ImageMaterialTest, TheVignetteShowsTheShareOfItsAlphaThatTheMultiplierLeavesOpen) {
    image.SetMaterial(ImageMaterial::VIGNETTE);
    EXPECT_EQ(DrawnAlpha(), std::nullopt) << "a fresh vignette leaves the whole screen clear";
    image.SetMaterialFloat(Image::MULTIPLIER, 0.25f);
    EXPECT_FLOAT_EQ(image.GetMaterialFloat(Image::MULTIPLIER), 0.25f);
    EXPECT_FLOAT_EQ(DrawnAlpha().value_or(-1.0f), 0.375f);
    image.SetMaterialFloat(Image::MULTIPLIER, 0.0f);
    EXPECT_FLOAT_EQ(DrawnAlpha().value_or(-1.0f), 0.5f);
    image.SetMaterial(ImageMaterial::DEFAULT);
    image.SetMaterialFloat(Image::MULTIPLIER, 0.9f);
    EXPECT_FLOAT_EQ(DrawnAlpha().value_or(-1.0f), 0.5f) << "the plain look ignores the multiplier";
}

TEST_F(ImageMaterialTest, UnknownPropertiesAndValuesThatAreNotNumbersAreLoggedAndIgnored) {
    image.SetMaterialFloat(Image::MULTIPLIER, 0.4f);
    engine::LogCapture log;
    image.SetMaterialFloat("_hint_range", 1.0f);
    // The getter warns about an unknown name too, so it has to run before the count of 2 is
    // checked.
    EXPECT_EQ(image.GetMaterialFloat("_hint_range"), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 2);
    EXPECT_TRUE(log.Contains("Rim: Image: the material has no float \"_hint_range\""));
    image.SetMaterialFloat(Image::MULTIPLIER, NAN);
    EXPECT_TRUE(log.Contains("\"_multiplier\" cannot be nan", engine::LogLevel::ERROR));
    EXPECT_FLOAT_EQ(image.GetMaterialFloat(Image::MULTIPLIER), 0.4f);
    // Only NaN is refused; numbers out of range, infinities included, are clamped to 0 through 1.
    image.SetMaterialFloat(Image::MULTIPLIER, 3.0f);
    EXPECT_FLOAT_EQ(image.GetMaterialFloat(Image::MULTIPLIER), 1.0f);
    image.SetMaterialFloat(Image::MULTIPLIER, -INFINITY);
    EXPECT_FLOAT_EQ(image.GetMaterialFloat(Image::MULTIPLIER), 0.0f);
}

}  // namespace

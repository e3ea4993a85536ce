#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;
using engine::PixelRect;
using engine::PixelSize;
using engine::Vector2;

constexpr PixelSize PICTURE{1136, 640};

struct WindowCase {
    const char* name;
    PixelSize window;
    PixelRect viewport;
};

const WindowCase WINDOWS[] = {
    {"the picture's own size has no bars", {1136, 640}, {0, 0, 1136, 640}},
    {"twice the size fills it twice as large", {2272, 1280}, {0, 0, 2272, 1280}},
    {"a wider window puts bars left and right", {1920, 1080}, {1, 0, 1917, 1080}},
    {"a taller window puts bars above and below", {1400, 900}, {0, 55, 1400, 789}},
    {"a square window shrinks the picture", {800, 800}, {0, 174, 800, 451}},
    {"a narrow window halves it", {568, 640}, {0, 160, 568, 320}},
    {"a minimised window shows nothing", {0, 0}, {0, 0, 0, 0}},
};

TEST(LetterboxTest, ThePictureFitsEveryWindowCentredWithoutChangingShape) {
    for (const WindowCase& c : WINDOWS) {
        const PixelRect viewport = Letterbox(PICTURE, c.window).Viewport();
        EXPECT_EQ(viewport.x, c.viewport.x) << c.name;
        EXPECT_EQ(viewport.y, c.viewport.y) << c.name;
        EXPECT_EQ(viewport.width, c.viewport.width) << c.name;
        EXPECT_EQ(viewport.height, c.viewport.height) << c.name;
    }
}

struct PointCase {
    const char* name;
    Vector2 window;
    Vector2 picture;
};

// A 2272 × 1480 window shows the picture twice as large below a bar of 100 pixels and above another.
const PointCase POINTS[] = {
    {"the picture's top-left corner", {0, 100}, {0, 0}},
    {"its centre", {1136, 740}, {568, 320}},
    {"its bottom-right corner", {2272, 1380}, {1136, 640}},
    {"a point on the upper bar lands above the picture", {10, 50}, {5, -25}},
};

TEST(LetterboxTest, WindowPointsMapBackToPicturePixels) {
    const Letterbox letterbox(PICTURE, {2272, 1480});
    for (const PointCase& c : POINTS) {
        const Vector2 mapped = letterbox.ToPicture(c.window);
        EXPECT_FLOAT_EQ(mapped.x, c.picture.x) << c.name;
        EXPECT_FLOAT_EQ(mapped.y, c.picture.y) << c.name;
    }
}

TEST(LetterboxTest, AnEmptyWindowMapsEveryPointToTheOrigin) {
    EXPECT_EQ(Letterbox(PICTURE, {0, 0}).ToPicture({50, 60}), Vector2::Zero());
}

}  // namespace

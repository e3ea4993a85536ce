/*
 * Parses shape descriptions from JSON and rasterizes them, first from short texts written in the
 * tests and finally from the game's data folder. Draw joins the two steps for the picture tests,
 * which compare chosen pixels with the geometry. Shapes are described with y running up while
 * GetPixel counts rows from the top, so positions have to be turned over before they are compared.
 * Faulty descriptions are judged by the messages a LogCapture collects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/shape_description.h"
#include "engine/render/shape_rasterizer.h"

namespace {

using engine::Color32;

// Uses EXPECT_TRUE because the fatal ASSERT macros cannot be used in a function that returns a
// value. A description that fails to parse yields an empty image, which the caller's own checks
// then meet.
engine::Image Draw(const char* json) {
    std::optional<engine::ShapeDescription> description = engine::ShapeDescription::Parse(json, "test");
    EXPECT_TRUE(description.has_value());
    return description ? engine::ShapeRasterizer::Rasterize(*description) : engine::Image();
}

TEST(ShapeRasterizerTest, FillsTheShapeWithSoftEdgesAndLeavesTheRestClear) {
    engine::Image image = Draw(R"({"size": [40, 30], "parts": [
        {"shape": "circle", "center": [20, 15], "radius": 10, "fill": "#ff0000"}]})");
    ASSERT_EQ(image.Width(), 40);
    ASSERT_EQ(image.Height(), 30);
    EXPECT_EQ(image.GetPixel(20, 15), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(2, 2).a, 0);
    // An edge pixel is partly covered: anti-aliased.
    Color32 edge = image.GetPixel(26, 7);
    // The pixel's centre is 6.5 across and 7.5 up from the circle's centre, about 9.9 away. The
    // radius is 10, so the edge runs through the pixel and its alpha lies well between clear and
    // full.
    EXPECT_GT(edge.a, 40);
    EXPECT_LT(edge.a, 215);
    // The area is π × 10² ≈ 314; the tolerance leaves room for partly covered edge pixels, which
    // count as visible.
    EXPECT_NEAR(image.CountVisiblePixels(), 314, 20);
}

TEST(ShapeRasterizerTest, YRunsUpFromTheLowerLeftCorner) {
    engine::Image image = Draw(R"({"size": [10, 10], "parts": [
        {"shape": "rect", "center": [2, 2], "size": [4, 4], "fill": "#00ff00"}]})");
    // The rectangle covers 0 to 4 both ways. Row 8 of 10 lies between y 1 and 2 and is filled,
    // while row 1 lies between 8 and 9.
    EXPECT_EQ(image.GetPixel(1, 8).g, 255) << "row 8 from the top is near the bottom";
    EXPECT_EQ(image.GetPixel(1, 1).a, 0);
}

TEST(ShapeRasterizerTest, GradientsStrokesOutlinesAndMirrorsPaintWhereTheySay) {
    engine::Image image = Draw(R"({"size": [60, 20], "outline": {"width": 2, "color": "#0000ff"}, "parts": [
        {"shape": "rect", "center": [10, 10], "size": [12, 12],
         "fill": {"linear": {"from": [4, 0], "to": [16, 0], "colors": ["#ff0000", "#00ff00"]}}, "mirror": true},
        {"shape": "line", "points": [[30, 4], [30, 16]], "width": 4, "fill": "#ffffff",
         "stroke": {"width": 1, "color": "#000000"}}]})");
    // The first rectangle spans x 4 to 16, red on the left and green on the right. Its mirrored
    // copy spans 60 − 16 = 44 to 60 − 4 = 56, so column 55 repeats column 4 (red) and column 45
    // repeats column 14 (green).
    Color32 left = image.GetPixel(5, 10);
    Color32 right = image.GetPixel(15, 10);
    EXPECT_GT(left.r, 200);
    EXPECT_GT(right.g, 200);
    EXPECT_EQ(image.GetPixel(50, 10).a, 255) << "the mirrored copy";
    EXPECT_GT(image.GetPixel(55, 10).r, 200) << "mirrored gradients run the other way";
    EXPECT_GT(image.GetPixel(45, 10).g, 200);
    // The outline is 2 wide and the rectangle starts at x 4, so columns 2 and 3 are blue and
    // column 1 is clear.
    EXPECT_EQ(image.GetPixel(2, 10), (Color32{0, 0, 255, 255})) << "two pixels of outline outside the parts";
    EXPECT_EQ(image.GetPixel(1, 10).a, 0);
    // The line spans x 28 to 32. Column 29 is inside its stroke and stays white; column 32 lies
    // past the edge, where little red may remain.
    EXPECT_EQ(image.GetPixel(29, 10), (Color32{255, 255, 255, 255})) << "the stroke keeps to the edge";
    EXPECT_LT(image.GetPixel(32, 10).r, 128);
}

TEST(ShapeDescriptionTest, BadDescriptionsAreLoggedWithTheirProblemAndYieldNothing) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // The cases run from text that is no JSON object, through missing or empty members, to values
    // of the wrong kind or range. The second string is only a fragment of the message, so the rest
    // of the wording is free to change.
    for (Case c :
         {Case{"{", "JSON syntax error at line 1, column 1"}, Case{"[1, 2]", "not a JSON object"},
          Case{R"({"parts": [{"shape": "circle", "center": [1, 1], "radius": 1, "fill": "#fff"}]})", "size"},
          Case{R"({"size": [8, 8], "parts": []})", "at least one part"},
          Case{R"({"size": [8, 8], "parts": [{"shape": "star", "fill": "#fff"}]})", "unknown shape \"star\""},
          Case{R"({"size": [8, 8], "parts": [{"shape": "circle", "center": [1, 1], "radius": 1, "fill": "red"}]})",
               "\"red\" is not a colour"},
          Case{R"({"size": [8, 8], "parts": [{"shape": "polygon", "points": [[0, 0], [1, 1]], "fill": "#fff"}]})",
               "at least 3 points"},
          Case{R"({"size": [8, 8], "parts": [{"shape": "circle", "center": [1, 1], "radius": 1}]})",
               "needs a \"fill\" or a \"stroke\""},
          Case{R"({"size": [8, 8], "parts": [{"shape": "circle", "center": [1], "radius": 1, "fill": "#fff"}]})",
               "\"center\" must be [x, y]"},
          Case{R"({"size": [8, 8], "parts": [{"shape": "circle", "center": [1, 1], "radius": 1, "fill": "#fff",
                        "mirror": "yes"}]})",
               "\"mirror\" must be true or false"},
          Case{R"({"size": [99999, 8], "parts": [{"shape": "circle", "center": [1, 1], "radius": 1, "fill": "#fff"}]})",
               "between 1 and 2048"}}) {
        SCOPED_TRACE(c.json);
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        engine::LogCapture log;
        EXPECT_FALSE(engine::ShapeDescription::Parse(c.json, "broken").has_value());
        EXPECT_TRUE(log.Contains(c.problem, engine::LogLevel::ERROR));
        // The name given to Parse has to appear in the log, since it tells which file is at fault.
        EXPECT_TRUE(log.Contains("shape broken"));
    }
    engine::LogCapture log;
    EXPECT_FALSE(engine::ShapeDescription::Parse("{\"size\": [8,", "truncated").has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1) << "a syntax error is reported once";
    // Text that does not parse has no object either, but saying so as well would report one fault
    // twice.
    EXPECT_FALSE(log.Contains("not a JSON object"));
}

TEST(ShapeDescriptionTest, EveryShapeInTheGameDataDrawsItsOwnNonEmptyPicture) {
    // Holds a hash of each picture's bytes. Two different hashes prove two different pictures, so
    // a description copied under another name is noticed when its insert fails.
    std::set<size_t> pictures;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MARROWVALE_DATA_DIR) + "/shapes")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        std::optional<std::string> text = engine::Resources::LoadText("shapes/" + name + ".json");
        ASSERT_TRUE(text.has_value());
        std::optional<engine::ShapeDescription> description = engine::ShapeDescription::Parse(*text, name);
        ASSERT_TRUE(description.has_value());
        engine::Image image = engine::ShapeRasterizer::Rasterize(*description);
        EXPECT_EQ(image.Width(), description->width);
        EXPECT_EQ(image.Height(), description->height);
        // At least a tenth of the area must be visible, which catches parts placed outside the
        // picture.
        EXPECT_GT(image.CountVisiblePixels(), image.Width() * image.Height() / 10) << "mostly empty";
        // Four bytes per pixel, taken over as raw bytes, zeros included, because the length is
        // given.
        std::string bytes(reinterpret_cast<const char*>(image.Data()),
                          static_cast<size_t>(image.Width() * image.Height() * 4));
        EXPECT_TRUE(pictures.insert(std::hash<std::string>{}(bytes)).second) << "the same picture as another shape";
    }
    // Without a minimum, an empty folder would pass, as the loop would have nothing to check.
    EXPECT_GE(files, 20);
}

}  // namespace

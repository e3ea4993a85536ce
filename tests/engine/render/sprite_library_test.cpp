/*
 * Loads sprites by path through SpriteLibrary and checks where they come from, how long they are
 * cached and what is logged when they cannot be had. The fixture points the shared Resources root
 * at a temporary folder, which the tests fill with small descriptions or pictures. The last test
 * uses the game's own data instead. Since root and cache are shared state, the tests have to put
 * both back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_library.h"

namespace {

/// A resources root of its own in the temporary folder, removed afterwards.
class SpriteLibraryTest : public ::testing::Test {
protected:
    // The process id and the test's name make the folder unique, so tests running side by side do
    // not see each other's files.
    SpriteLibraryTest()
        : root(std::filesystem::temp_directory_path() /
               ("marrowvale_sprites_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(root / "shapes");
        engine::Resources::SetRoot(root.string());
    }
    ~SpriteLibraryTest() override {
        // The cache is emptied because the tests reuse paths such as shapes/dot, and a sprite or a
        // remembered miss would otherwise be answered from an earlier test. The root is set back
        // before its folder is deleted.
        engine::SpriteLibrary::ReleaseAll();
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        std::filesystem::remove_all(root);
    }

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next call reads it. The folder must already exist.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }

    std::filesystem::path root;
};

constexpr const char* DOT = R"({"size": [8, 6], "pivot": [0.5, 0.25], "pixelsPerUnit": 2,
    "parts": [{"shape": "circle", "center": [4, 3], "radius": 3, "fill": "#ff0000"}]})";

TEST_F(SpriteLibraryTest, DrawsASpriteFromItsDescriptionOnceAndCachesIt) {
    Write("shapes/dot.json", DOT);
    std::shared_ptr<const engine::Sprite> sprite = engine::SpriteLibrary::Load("shapes/dot");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Rect().width, 8);
    EXPECT_EQ(sprite->Rect().height, 6);
    EXPECT_FLOAT_EQ(sprite->Pivot().y, 0.25f);
    // 8 pixels at 2 pixels per unit make 4 units.
    EXPECT_FLOAT_EQ(sprite->WorldSize().x, 4.0f);
    EXPECT_EQ(engine::SpriteLibrary::Load("shapes/dot"), sprite);
    engine::SpriteLibrary::Release("shapes/dot");
    // The test still holds the old sprite, so its address cannot be used again and a different
    // pointer proves that a new one was made.
    EXPECT_NE(engine::SpriteLibrary::Load("shapes/dot"), sprite);
}

TEST_F(SpriteLibraryTest, APictureBesideTheDescriptionWins) {
    Write("shapes/dot.json", DOT);
    // 3 × 2 differs from the description's 8 × 6, so the size alone tells which of the two files
    // was used.
    engine::Image picture(3, 2);
    picture.SetPixel(2, 1, {10, 20, 30, 255});
    ASSERT_TRUE(picture.SavePng((root / "shapes/dot.png").string()));
    std::shared_ptr<const engine::Sprite> sprite = engine::SpriteLibrary::Load("shapes/dot");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Rect().width, 3);
    EXPECT_EQ(sprite->GetTexture().GetImage().GetPixel(2, 1), (engine::Color32{10, 20, 30, 255}));
}

TEST_F(SpriteLibraryTest, MissingBrokenOrEscapingPathsAreLoggedAndYieldNothing) {
    // Valid JSON, but without parts, so the failure comes from the description and not from the
    // file.
    Write("shapes/broken.json", R"({"size": [4, 4]})");
    struct Case {
        const char* path;
        const char* problem;
    };
    for (Case c : {Case{"shapes/none", "no picture or shape description at \"shapes/none\""},
                   Case{"shapes/broken", "shape shapes/broken"}, Case{"../secret", "refusing path"},
                   Case{"", "refusing path"}}) {
        engine::LogCapture log;
        EXPECT_EQ(engine::SpriteLibrary::Load(c.path), nullptr);
        EXPECT_TRUE(log.Contains(c.problem, engine::LogLevel::ERROR)) << c.path;
    }
}

TEST_F(SpriteLibraryTest, AMissingSpriteIsReportedOnceNotOnEveryUse) {
    engine::LogCapture log;
    EXPECT_EQ(engine::SpriteLibrary::Load("shapes/none"), nullptr);
    // The first miss may log more than one line, so its count is kept and the later uses must add
    // nothing to it.
    const int reported = log.Count(engine::LogLevel::ERROR);
    EXPECT_GE(reported, 1);
    for (int use = 0; use < 3; ++use)
        EXPECT_EQ(engine::SpriteLibrary::Load("shapes/none"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), reported);
}

TEST_F(SpriteLibraryTest, ImagesSurviveAPngRoundTripAndBadFilesAreLogged) {
    engine::Image image(5, 4);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    // Half-clear blue: its 255 must come back unreduced, so colours are stored without being
    // multiplied by their alpha.
    image.SetPixel(4, 3, {0, 0, 255, 128});
    std::string file = (root / "picture.png").string();
    ASSERT_TRUE(image.SavePng(file));
    std::optional<engine::Image> back = engine::Image::LoadPng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixel(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(back->GetPixel(4, 3), (engine::Color32{0, 0, 255, 128}));
    // Capturing starts after the round trip, so the two errors counted are the unreadable file and
    // the empty image that cannot be saved.
    engine::LogCapture log;
    Write("bad.png", "not a picture");
    EXPECT_FALSE(engine::Image::LoadPng((root / "bad.png").string()));
    EXPECT_FALSE(engine::Image().SavePng(file));
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 2);
}

TEST(GameArtTest, EveryShapeOfTheGameLoadsThroughTheLibraryWithASizeAndAPivotOnIt) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    std::set<std::string> loaded;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MARROWVALE_DATA_DIR) + "/shapes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "shapes/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        std::shared_ptr<const engine::Sprite> sprite = engine::SpriteLibrary::Load(path);
        ASSERT_TRUE(sprite);
        EXPECT_GT(sprite->Rect().width, 0);
        EXPECT_GT(sprite->Rect().height, 0);
        // The pivot is a fraction of the sprite's rectangle, so 0 to 1 keeps it on the picture.
        EXPECT_GE(sprite->Pivot().x, 0.0f);
        EXPECT_LE(sprite->Pivot().x, 1.0f);
        EXPECT_GE(sprite->Pivot().y, 0.0f);
        EXPECT_LE(sprite->Pivot().y, 1.0f);
        // Reached only if the checks for a loaded sprite pass, so the set holds the paths that can
        // really be used.
        loaded.insert(path);
    }
    engine::SpriteLibrary::ReleaseAll();
    // The arena's dummy and damage rim are asked for by these names.
    for (const char* path : {"shapes/target_dummy", "shapes/vignette"})
        EXPECT_TRUE(loaded.contains(path)) << path;
}

}  // namespace

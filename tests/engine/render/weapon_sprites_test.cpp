/*
 * Holds the weapon pictures to the rules the arena needs, reading them as the game does through
 * the sprite library. The helpers turn a picture into numbers: the box of its opaque pixels, the
 * pixel under the pivot, and alpha-weighted colour totals. The tests take their sprite paths from
 * the files on disk, from the weapon cards, or from fixed names, and load them with LoadCleanly
 * before measuring. Rows are counted from the top in these helpers, while a sprite's pivot is
 * measured from the bottom, so PivotPixel must convert between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_library.h"
#include "tests/engine/render/game_art_fixture.h"

namespace {

// Serves both as a directory under the data folder and as the prefix of the sprite paths, so the
// two layouts must agree.
constexpr const char* FOLDER = "Sprites/Weapons";

using WeaponSpritesTest = test::GameArtTest;
using test::PictureOf;

/// Columns and rows (from the top) of the pixels at least `minAlpha` opaque.
struct Bounds {
    // The defaults describe an empty box: 0 to -1 gives a width and a height of 0.
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;
    // Both edges belong to the box, hence the + 1: columns 3 to 10 are 8 pixels wide.
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// Without a matching pixel the box stays inside out, so a blank picture 16 pixels wide reports a
// width of -16 and fails a minimum size check.
Bounds OpaqueBounds(const engine::Image& image, int minAlpha = 128) {
    Bounds b{image.Width(), -1, image.Height(), -1};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.GetPixel(x, y).a >= minAlpha) {
                // All four edges are updated for each match, since a single pixel can be the
                // leftmost and the rightmost at once.
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

struct PixelSpot {
    int x = 0;
    int y = 0;
};

/// Column and row (from the top) of the pixel under the sprite's pivot, which is measured from the lower left.
PixelSpot PivotPixel(const engine::Sprite& sprite) {
    // For a picture 20 pixels tall, a pivot y of 0.25 is 5 rows up from the bottom row, which is
    // row 20 - 1 - 5 = 14 from the top. Both pivot parts must be below 1 to land inside the
    // picture.
    const engine::Image& image = PictureOf(sprite);
    return {static_cast<int>(sprite.Pivot().x * static_cast<float>(image.Width())),
            image.Height() - 1 - static_cast<int>(sprite.Pivot().y * static_cast<float>(image.Height()))};
}

/// Sums over the picture of each pixel's channel total and of its spread between channels, weighted by alpha.
struct ColourTotals {
    double brightness = 0.0;
    double saturation = 0.0;
};

ColourTotals ColourTotalsOf(const engine::Image& image) {
    ColourTotals totals;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            engine::Color32 c = image.GetPixel(x, y);
            // Fully transparent pixels weigh nothing, so colours stored under them cannot sway the
            // totals.
            double weight = c.a / 255.0;
            totals.brightness += weight * (c.r + c.g + c.b);
            // A grey has no spread between its channels and adds 0; an opaque (200, 100, 50) adds
            // 150 here and 350 to the brightness.
            totals.saturation += weight * (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}));
        }
    return totals;
}

std::vector<std::string> SpritePathsInFolder() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MARROWVALE_DATA_DIR) + "/" + FOLDER))
        if (entry.path().extension() == ".json")
            paths.push_back(std::string(FOLDER) + "/" + entry.path().stem().string());
    // A directory is listed in no particular order, so sorting keeps the order of the checks the
    // same on each machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::set<std::string> ArenaSpritePathsOfTheWeaponCards() {
    std::optional<std::string> text = engine::Resources::LoadText("content/weapons");
    // ASSERT_TRUE cannot be used in a function that returns a value. The empty set returned below
    // makes the caller's count check fail as well.
    EXPECT_TRUE(text.has_value());
    // Cards that share a sprite are merged, so the caller counts distinct paths and not cards.
    std::set<std::string> paths;
    if (!text) return paths;
    nlohmann::json cards = nlohmann::json::parse(*text);
    // at() throws on a missing key, so a card without a sprite path fails the test instead of
    // being passed over.
    for (const nlohmann::json& card : cards.at("AllWeapon"))
        paths.insert(card.at("InGameSpritePath").get<std::string>());
    return paths;
}

TEST_F(WeaponSpritesTest, EveryDescriptionInTheFolderDrawsItsOwnPicture) {
    // Hashes of the pixel data met so far; insert reports false when a hash is already there.
    std::set<size_t> pictures;
    std::vector<std::string> paths = SpritePathsInFolder();
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::shared_ptr<const engine::Sprite> sprite = LoadCleanly(path);
        ASSERT_TRUE(sprite);
        const engine::Image& image = PictureOf(*sprite);
        EXPECT_GE(std::min(image.Width(), image.Height()), 8);
        EXPECT_LE(std::max(image.Width(), image.Height()), 160);
        // More than a fifth must be visible: a 40 by 20 picture needs over 160 such pixels.
        EXPECT_GT(image.CountVisiblePixels(), image.Width() * image.Height() / 5) << "mostly empty";
        // A threshold of 1 counts even the faintest pixel, so a clear border one pixel wide is
        // required on all four sides.
        Bounds drawn = OpaqueBounds(image, 1);
        EXPECT_TRUE(drawn.left > 0 && drawn.top > 0 && drawn.right < image.Width() - 1 &&
                    drawn.bottom < image.Height() - 1)
            << "cut off at the texture's edge";
        // The length is given explicitly, four bytes a pixel, because zero bytes in the data would
        // otherwise end the string early.
        std::string bytes(reinterpret_cast<const char*>(image.Data()),
                          static_cast<size_t>(image.Width() * image.Height() * 4));
        EXPECT_TRUE(pictures.insert(std::hash<std::string>{}(bytes)).second) << "the same picture as another sprite";
    }
    // Without a minimum count, an empty folder would pass with nothing checked.
    EXPECT_GE(paths.size(), 28u);
}

TEST_F(WeaponSpritesTest, EveryWeaponCardsArenaSpritePointsRightFromAHeldGrip) {
    std::set<std::string> paths = ArenaSpritePathsOfTheWeaponCards();
    EXPECT_GE(paths.size(), 24u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::shared_ptr<const engine::Sprite> sprite = LoadCleanly(path);
        ASSERT_TRUE(sprite);
        const engine::Image& image = PictureOf(*sprite);
        EXPECT_TRUE(image.Width() >= 30 && image.Width() <= 96) << image.Width() << " px long";
        EXPECT_TRUE(image.Height() >= 10 && image.Height() <= 36) << image.Height() << " px tall";
        PixelSpot grip = PivotPixel(*sprite);
        // The cast makes a failure print the alpha as a number and not as a character.
        EXPECT_EQ(static_cast<int>(image.GetPixel(grip.x, grip.y).a), 255) << "the hand holds nothing at the pivot";
        EXPECT_LT(sprite->Pivot().x, 0.45f) << "the grip is at the back";
        Bounds body = OpaqueBounds(image);
        // Compares the reach on both sides of the grip: with the body from column 2 to 40 and the
        // grip at 10, 30 ahead is more than twice the 8 behind.
        EXPECT_GT(body.right - grip.x, 2 * (grip.x - body.left)) << "most of it reaches out along +x";
    }
}

TEST_F(WeaponSpritesTest, TheCooldownPistolIsThePistolDimmed) {
    std::shared_ptr<const engine::Sprite> pistol = LoadCleanly("Sprites/Weapons/Pistol_InGame");
    std::shared_ptr<const engine::Sprite> cooling = LoadCleanly("Sprites/Weapons/Pistol_Cooldown");
    ASSERT_TRUE(pistol && cooling);
    const engine::Image& lit = PictureOf(*pistol);
    const engine::Image& dim = PictureOf(*cooling);
    // The sizes must match before the pixel loop, which reads both pictures with the bounds of
    // one.
    ASSERT_EQ(dim.Width(), lit.Width());
    ASSERT_EQ(dim.Height(), lit.Height());
    EXPECT_EQ(cooling->Pivot().x, pistol->Pivot().x);
    EXPECT_EQ(cooling->Pivot().y, pistol->Pivot().y);
    // Swapping the two must neither move nor reshape the gun: only the colours change, toward a dull grey.
    for (int y = 0; y < lit.Height(); ++y)
        for (int x = 0; x < lit.Width(); ++x)
            ASSERT_EQ(static_cast<int>(dim.GetPixel(x, y).a), static_cast<int>(lit.GetPixel(x, y).a)) << x << "," << y;
    // The totals can be compared directly because size and alpha were just shown to be equal,
    // leaving colour as the one difference.
    ColourTotals litColours = ColourTotalsOf(lit);
    ColourTotals dimColours = ColourTotalsOf(dim);
    EXPECT_LT(dimColours.brightness, litColours.brightness * 0.85);
    EXPECT_LT(dimColours.saturation, litColours.saturation * 0.5);
}

TEST_F(WeaponSpritesTest, ShotsAndTheBlastHaveTheirSizeAndLook) {
    struct Case {
        const char* path;
        int minAlpha;  // what counts as its body: the blast fades out into its soft edge
        // Limits in pixels, both ends allowed.
        int minWidth, maxWidth, minHeight, maxHeight;
    };
    for (Case c : {Case{"Sprites/Weapons/Bullet_InGame", 128, 12, 16, 6, 10},
                   Case{"Sprites/Weapons/EnemyBullet_InGame", 128, 14, 18, 14, 18},
                   Case{"Sprites/Weapons/Explosion", 1, 116, 132, 116, 132}}) {
        SCOPED_TRACE(c.path);
        std::shared_ptr<const engine::Sprite> sprite = LoadCleanly(c.path);
        ASSERT_TRUE(sprite);
        Bounds body = OpaqueBounds(PictureOf(*sprite), c.minAlpha);
        EXPECT_TRUE(body.Width() >= c.minWidth && body.Width() <= c.maxWidth) << body.Width() << " px wide";
        EXPECT_TRUE(body.Height() >= c.minHeight && body.Height() <= c.maxHeight) << body.Height() << " px tall";
        EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f) << "shots and blasts are placed by their centre";
        EXPECT_FLOAT_EQ(sprite->Pivot().y, 0.5f);
    }
    std::shared_ptr<const engine::Sprite> explosion = LoadCleanly("Sprites/Weapons/Explosion");
    ASSERT_TRUE(explosion);
    const engine::Image& blast = PictureOf(*explosion);
    // Counts the partly transparent pixels, alpha 1 to 127; each true comparison adds 1.
    int soft = 0;
    for (int y = 0; y < blast.Height(); ++y)
        for (int x = 0; x < blast.Width(); ++x)
            soft += blast.GetPixel(x, y).a > 0 && blast.GetPixel(x, y).a < 128;
    EXPECT_EQ(static_cast<int>(blast.GetPixel(blast.Width() / 2, blast.Height() / 2).a), 255) << "a solid core";
    // With 12000 visible pixels, more than 2000 must be soft, so a hard-edged disc fails.
    EXPECT_GT(soft, blast.CountVisiblePixels() / 6) << "the edge fades out";
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

using CharacterSpritesTest = test::GameArtTest;
using test::PictureOf;

/// Every body sprite the character cards wear, in card order.
std::vector<std::string> BodySpritePathsOfTheCharacterCards() {
    std::optional<std::string> text = engine::Resources::LoadText("content/characters");
    EXPECT_TRUE(text.has_value());
    std::vector<std::string> paths;
    if (!text) return paths;
    nlohmann::json cards = nlohmann::json::parse(*text);
    for (const nlohmann::json& card : cards.at("AllCharacter"))
        for (const nlohmann::json& appearance : card.at("AppearanceDatas"))
            paths.push_back(appearance.at("SpritePath").get<std::string>());
    return paths;
}

bool IsInk(engine::Color32 c) {
    // The outline and the pupils, brows and mouths share one dark ink; the softened ends of thin parts come close.
    auto near = [](int channel, int ink) { return channel >= ink - 35 && channel <= ink + 35; };
    return near(c.r, 0x1d) && near(c.g, 0x16) && near(c.b, 0x26);
}

bool IsNearWhite(engine::Color32 c) {
    return c.a == 255 && c.r >= 240 && c.g >= 240 && c.b >= 240;
}

/// Whether every pixel within `depth` of (x, y) is fully painted: away from the silhouette's edge.
bool IsDeepInside(const engine::Image& image, int x, int y, int depth) {
    for (int dy = -depth; dy <= depth; ++dy)
        for (int dx = -depth; dx <= depth; ++dx)
            if (image.GetPixel(x + dx, y + dy).a < 255) return false;
    return true;
}

/// How the solid paint (ink left out) spreads over 64 coarse colour boxes, as shares that sum to 1.
using Palette = std::array<double, 64>;

Palette PaletteOf(const engine::Image& image) {
    Palette shares{};
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            engine::Color32 c = image.GetPixel(x, y);
            if (c.a < 255 || IsInk(c)) continue;
            shares[static_cast<size_t>((c.r / 64) * 16 + (c.g / 64) * 4 + c.b / 64)] += 1.0;
            ++count;
        }
    for (double& share : shares)
        share /= std::max(count, 1);
    return shares;
}

/// The share of paint two pictures have in common: 0 for no colour alike, 1 for the same palette.
double SharedPaint(const Palette& a, const Palette& b) {
    double shared = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        shared += std::min(a[i], b[i]);
    return shared;
}

/// The average column of the pupils (ink inside the silhouette beside the white of an eye), or none.
std::optional<double> MeanColumnOfPupils(const engine::Image& image) {
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            if (!IsInk(image.GetPixel(x, y)) || !IsDeepInside(image, x, y, 3)) continue;
            bool besideWhite = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    besideWhite = besideWhite || IsNearWhite(image.GetPixel(x + dx, y + dy));
            if (!besideWhite) continue;
            sum += x;
            ++count;
        }
    if (count == 0) return std::nullopt;
    return sum / count;
}

TEST_F(CharacterSpritesTest, EveryCharacterCardWearsAHeroSizedBodyOnACentredPivot) {
    std::vector<std::string> paths = BodySpritePathsOfTheCharacterCards();
    EXPECT_GE(paths.size(), 13u);
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size()) << "two cards share a body";
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::shared_ptr<const engine::Sprite> sprite = LoadCleanly(path);
        ASSERT_TRUE(sprite);
        const engine::Image& image = PictureOf(*sprite);
        EXPECT_TRUE(image.Width() >= 56 && image.Width() <= 64) << image.Width() << " px wide";
        EXPECT_TRUE(image.Height() >= 56 && image.Height() <= 68) << image.Height() << " px tall";
        EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f);
        EXPECT_FLOAT_EQ(sprite->Pivot().y, 0.5f);
        EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 1.0f) << "bodies draw 1:1";
        EXPECT_EQ(static_cast<int>(image.GetPixel(image.Width() / 2, image.Height() / 2).a), 255)
            << "the unit's position is not on its body";
        EXPECT_GT(image.CountVisiblePixels(), image.Width() * image.Height() * 2 / 5) << "mostly empty";
        // A clear margin of two pixels keeps the outline whole when the texture is drawn turned or scaled.
        int marginPixels = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                bool inMargin = x < 2 || y < 2 || x >= image.Width() - 2 || y >= image.Height() - 2;
                marginPixels += inMargin && image.GetPixel(x, y).a > 0;
            }
        EXPECT_EQ(marginPixels, 0) << "painted into the clear margin";
    }
}

TEST_F(CharacterSpritesTest, EveryBodyIsRimmedInInkAndLooksTowardPlusX) {
    for (const std::string& path : BodySpritePathsOfTheCharacterCards()) {
        SCOPED_TRACE(path);
        std::shared_ptr<const engine::Sprite> sprite = LoadCleanly(path);
        ASSERT_TRUE(sprite);
        const engine::Image& image = PictureOf(*sprite);
        // The rim: solid pixels beside a see-through one. Over grass or sand only the ink keeps them apart.
        int rim = 0;
        int inkedRim = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                if (image.GetPixel(x, y).a < 128) continue;
                bool besideClear = image.GetPixel(x - 1, y).a < 128 || image.GetPixel(x + 1, y).a < 128 ||
                                   image.GetPixel(x, y - 1).a < 128 || image.GetPixel(x, y + 1).a < 128;
                if (!besideClear) continue;
                ++rim;
                inkedRim += IsInk(image.GetPixel(x, y));
            }
        EXPECT_GT(rim, 0);
        EXPECT_GE(inkedRim, rim * 95 / 100) << inkedRim << " of " << rim << " rim pixels inked";
        // Unturned objects face +x and the game turns the body to face left, so the eyes sit on the right.
        std::optional<double> faceColumn = MeanColumnOfPupils(image);
        ASSERT_TRUE(faceColumn.has_value()) << "no eyes";
        EXPECT_GT(*faceColumn, image.Width() * 0.5 + 4.0) << "the eyes do not look toward +x";
    }
}

TEST_F(CharacterSpritesTest, BodiesTellApartFromEachOtherAndFromTheGround) {
    std::vector<std::string> paths = BodySpritePathsOfTheCharacterCards();
    std::vector<Palette> bodies;
    for (const std::string& path : paths) {
        std::shared_ptr<const engine::Sprite> sprite = LoadCleanly(path);
        ASSERT_TRUE(sprite) << path;
        bodies.push_back(PaletteOf(PictureOf(*sprite)));
    }
    for (const char* groundPath : {"shapes/ground_grass", "shapes/ground_sand"}) {
        std::shared_ptr<const engine::Sprite> ground = LoadCleanly(groundPath);
        ASSERT_TRUE(ground) << groundPath;
        Palette groundPalette = PaletteOf(PictureOf(*ground));
        for (size_t i = 0; i < bodies.size(); ++i)
            EXPECT_LT(SharedPaint(bodies[i], groundPalette), 0.3) << paths[i] << " fades into " << groundPath;
    }
    for (size_t i = 0; i < bodies.size(); ++i)
        for (size_t j = i + 1; j < bodies.size(); ++j)
            EXPECT_LT(SharedPaint(bodies[i], bodies[j]), 0.75) << paths[i] << " and " << paths[j] << " look alike";
}

}  // namespace

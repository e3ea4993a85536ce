/*
 * Checks the shipped icon files against the content that names them. AllIconPaths gathers sprite
 * paths from five content lists, the stat keys and three fixed UI icons. The tests count those
 * paths by folder, load them as sprites, compare them in pairs and match the stat icons with the
 * cells of the emoji atlas. The fixture points the resource root at the shipped data while a test
 * runs, and PictureAt turns a path into pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/image.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"

namespace {

namespace fs = std::filesystem;

// Side in pixels of an icon file and also of a cell in the emoji atlas, which lets the two be
// compared pixel by pixel.
constexpr int ICON_SIZE = 64;

const fs::path& DataDir() {
    static const fs::path data = MARROWVALE_DATA_DIR;
    return data;
}

/// Every distinct `IconPath` of the card list `key` in `content/<file>`.
std::set<std::string> IconPathsOf(const std::string& file, const std::string& key) {
    std::ifstream in(DataDir() / "content" / file);
    const nlohmann::json document = nlohmann::json::parse(in);
    // A set, so cards that share an icon count once. A missing file or a card without IconPath
    // throws and fails the test.
    std::set<std::string> paths;
    for (const nlohmann::json& card : document.at(key))
        paths.insert(card.at("IconPath").get<std::string>());
    return paths;
}

// The keys double as file names under Sprites/UI/Stats, so a new stat needs an icon there, a
// higher count in the folder test and a row in the emoji table.
const std::vector<std::string>& StatKeys() {
    static const std::vector<std::string> keys = {
        "stat_max_hp",
        "stat_hp_regeneration",
        "stat_lifesteal",
        "stat_percent_damage",
        "stat_melee_damage",
        "stat_ranged_damage",
        "stat_elemental_damage",
        "stat_attack_speed",
        "stat_crit_chance",
        "stat_engineering",
        "stat_range",
        "stat_armor",
        "stat_dodge",
        "stat_speed",
        "stat_luck",
        "stat_harvesting",
    };
    return keys;
}

/// Every icon the cards and the UI name.
std::set<std::string> AllIconPaths() {
    std::set<std::string> paths;
    for (const auto& [file, key] : std::map<std::string, std::string>{{"characters.json", "AllCharacter"},
                                                                      {"weapons.json", "AllWeapon"},
                                                                      {"items.json", "AllProp"},
                                                                      {"upgrades.json", "AllLevelUpCards"},
                                                                      {"difficulties.json", "AllDifficulty"}})
        paths.merge(IconPathsOf(file, key));
    for (const std::string& key : StatKeys())
        paths.insert("Sprites/UI/Stats/" + key);
    for (const char* path : {"Sprites/UI/StatMaxHp", "Sprites/UI/Lock", "Sprites/UI/Materials"})
        paths.insert(path);
    return paths;
}

class IconFilesTest : public ::testing::Test {
protected:
    IconFilesTest() { engine::Resources::SetRoot(DataDir().string()); }
    ~IconFilesTest() override {
        // Sprites are released before the old root returns, so a later test does not get a picture
        // loaded from this root under the same path.
        engine::SpriteLibrary::ReleaseAll();
        engine::Resources::SetRoot(m_previousRoot);
    }

    /// The picture of the sprite at `path`, which must load without a warning; empty when it does not load.
    static engine::Image PictureAt(const std::string& path) {
        // Capturing starts before the load, so a warning logged while loading is seen.
        engine::LogCapture log;
        const std::shared_ptr<const engine::Sprite> sprite = engine::SpriteLibrary::Load(path);
        EXPECT_FALSE(log.Contains("", engine::LogLevel::WARNING)) << path;
        return sprite ? sprite->GetTexture().GetImage() : engine::Image();
    }

private:
    // This initializer runs before the constructor's body, so it saves the root from before
    // SetRoot changes it.
    std::string m_previousRoot = engine::Resources::Root();
};

/// The mean colour of each 8 × 8 block, weighted by alpha: what a glance at the icon sees.
std::vector<int> Glance(const engine::Image& picture) {
    // A 64 × 64 icon gives 8 × 8 blocks of four values, 256 numbers in all. The picture's sides
    // must be multiples of 8, or the inner loops would read past its edge.
    constexpr int BLOCK = 8;
    std::vector<int> glance;
    for (int top = 0; top < picture.Height(); top += BLOCK)
        for (int left = 0; left < picture.Width(); left += BLOCK) {
            int sums[4] = {0, 0, 0, 0};
            for (int y = top; y < top + BLOCK; ++y)
                for (int x = left; x < left + BLOCK; ++x) {
                    const engine::Color32 pixel = picture.GetPixel(x, y);
                    // Red 200 at alpha 51 adds 200 × 51 / 255 = 40, and a fully transparent pixel
                    // adds nothing, so colour hidden under zero alpha cannot make two icons seem
                    // different.
                    sums[0] += pixel.r * pixel.a / 255;
                    sums[1] += pixel.g * pixel.a / 255;
                    sums[2] += pixel.b * pixel.a / 255;
                    sums[3] += pixel.a;
                }
            for (const int sum : sums)
                glance.push_back(sum / (BLOCK * BLOCK));
        }
    return glance;
}

// Averages the absolute differences over the length of `a`. If a picture failed to load, its
// glance is empty and the result is 0, or NaN when `a` is the empty one; neither exceeds the limit
// of 3.0, so the pair is reported.
double MeanDifference(const std::vector<int>& a, const std::vector<int>& b) {
    long total = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        total += std::abs(a[i] - b[i]);
    return static_cast<double>(total) / static_cast<double>(a.size());
}

// Comparing whole maps also catches an unexpected folder, not just a wrong count. The expected
// counts add up to 160 distinct icons.
TEST_F(IconFilesTest, TheContentNamesOneIconPerCharacterWeaponLineItemUpgradeStatAndDifficulty) {
    const std::map<std::string, size_t> expectedByFolder = {
        {"Sprites/Characters", 13}, {"Sprites/Weapons", 24},  {"Sprites/Items", 82}, {"Sprites/Upgrades", 16},
        {"Sprites/Cards", 6},       {"Sprites/UI/Stats", 16}, {"Sprites/UI", 3}};
    std::map<std::string, size_t> countByFolder;
    // Cuts at the last slash, so "Sprites/UI/Stats/stat_luck" counts under "Sprites/UI/Stats" and
    // "Sprites/UI/Lock" under "Sprites/UI".
    for (const std::string& path : AllIconPaths())
        ++countByFolder[path.substr(0, path.rfind('/'))];
    EXPECT_EQ(countByFolder, expectedByFolder);
}

// Loads the icons one by one; an icon that does not load ends the test, as its size would mean
// nothing. The visible-pixel limit is 4096 / 6, truncated to 682, so 683 visible pixels are the
// least that pass.
TEST_F(IconFilesTest, EveryIconLoadsAsAFilledSquareSprite) {
    for (const std::string& path : AllIconPaths()) {
        const engine::Image picture = PictureAt(path);
        ASSERT_FALSE(picture.Empty()) << path;
        EXPECT_EQ(picture.Width(), ICON_SIZE) << path;
        EXPECT_EQ(picture.Height(), ICON_SIZE) << path;
        // A sliver would not read at card size.
        EXPECT_GT(picture.CountVisiblePixels(), ICON_SIZE * ICON_SIZE / 6) << path;
    }
}

TEST_F(IconFilesTest, NoTwoIconsLookAlikeAtAGlance) {
    std::vector<std::pair<std::string, std::vector<int>>> glances;
    for (const std::string& path : AllIconPaths())
        glances.emplace_back(path, Glance(PictureAt(path)));
    // Starting j after i visits a pair once and never compares an icon with itself. For 256 values
    // the differences must total more than 768 to pass.
    for (size_t i = 0; i < glances.size(); ++i)
        for (size_t j = i + 1; j < glances.size(); ++j)
            EXPECT_GT(MeanDifference(glances[i].second, glances[j].second), 3.0)
                << glances[i].first << " and " << glances[j].first;
}

// One row of the emoji table: the code written in text, the stat it stands for, and its atlas cell
// as a lower-left corner and a side length, all three as fractions of the atlas.
struct EmojiLine {
    std::string code;
    std::string statKey;
    double x = 0.0;
    double y = 0.0;
    double size = 0.0;
};

/// The table as the emoji text reads it: the header skipped, empty lines skipped, TAB columns.
std::vector<EmojiLine> ReadEmojiTable() {
    // Binary mode keeps carriage returns in the text on platforms that translate line ends, so the
    // check below can find them.
    std::ifstream in(DataDir() / "UI" / "emoji.txt", std::ios::binary);
    std::vector<EmojiLine> lines;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> columns;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            columns.push_back(cell);
        EXPECT_EQ(columns.size(), 6u) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "lines end in LF only";
        // The column check above does not stop the test, so a short row must be skipped here
        // before columns[5] is read.
        if (columns.size() < 6) continue;
        // The first column is not used. A cell that does not start with a number makes stod throw.
        lines.push_back({columns[1], columns[2], std::stod(columns[3]), std::stod(columns[4]), std::stod(columns[5])});
    }
    return lines;
}

TEST_F(IconFilesTest, EmojiCodesNameTheirStatsInOrder) {
    // The position in this list is the code's number, so [3] is stat_crit_chance. Swapping two
    // rows of the table would make existing text show the wrong stat.
    const std::vector<std::string> statByCode = {
        "stat_armor", "stat_attack_speed",     "stat_lifesteal",   "stat_crit_chance",   "stat_percent_damage",
        "stat_dodge", "stat_elemental_damage", "stat_engineering", "stat_harvesting",    "stat_max_hp",
        "stat_luck",  "stat_melee_damage",     "stat_range",       "stat_ranged_damage", "stat_hp_regeneration",
        "stat_speed"};
    const std::vector<EmojiLine> lines = ReadEmojiTable();
    // Must stop on a mismatch, as the loop indexes statByCode by the table's row number.
    ASSERT_EQ(lines.size(), statByCode.size());
    for (size_t code = 0; code < lines.size(); ++code) {
        EXPECT_EQ(lines[code].code, "[" + std::to_string(code) + "]");
        EXPECT_EQ(lines[code].statKey, statByCode[code]) << lines[code].code;
    }
}

TEST_F(IconFilesTest, EachEmojiCellInTheAtlasHoldsItsStatIcon) {
    const std::optional<engine::Image> atlas = engine::Image::LoadPng((DataDir() / "UI" / "emoji_atlas.png").string());
    ASSERT_TRUE(atlas);
    std::set<std::pair<double, double>> corners;
    for (const EmojiLine& line : ReadEmojiTable()) {
        ASSERT_GE(line.x, 0.0) << line.code;
        ASSERT_GE(line.y, 0.0) << line.code;
        ASSERT_LE(line.x + line.size, 1.0) << line.code;
        ASSERT_LE(line.y + line.size, 1.0) << line.code;
        // Emplace reports false when the same corner was already taken by an earlier row.
        EXPECT_TRUE(corners.emplace(line.x, line.y).second) << line.code << " shares a cell";
        // Texture coordinates run up from the lower left; the image's rows run down from the top.
        const int left = static_cast<int>(line.x * atlas->Width());
        // In an atlas 256 pixels high, a cell with y 0.75 and size 0.25 gives (1 − 0.75 − 0.25) ×
        // 256 = 0, the top row; y 0 gives 192, the bottom one.
        const int top = static_cast<int>((1.0 - line.y - line.size) * atlas->Height());
        // The cast truncates, so a size rounded slightly down in the table would give 63 and fail
        // here, before any pixel is compared.
        ASSERT_EQ(static_cast<int>(line.size * atlas->Width()), ICON_SIZE) << line.code;
        const engine::Image icon = PictureAt("Sprites/UI/Stats/" + line.statKey);
        ASSERT_FALSE(icon.Empty()) << line.statKey;
        // Mismatches are counted first and checked once, so a wrong cell gives one message instead
        // of up to 4096.
        int differing = 0;
        for (int y = 0; y < ICON_SIZE; ++y)
            for (int x = 0; x < ICON_SIZE; ++x)
                differing += atlas->GetPixel(left + x, top + y) == icon.GetPixel(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0) << line.code << " " << line.statKey;
    }
}

}  // namespace

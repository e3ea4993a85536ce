#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::ui::Font;

constexpr const char* DEBIAN_CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

TEST(FontTest, TheCjkFontIsFoundWhereverItIsInstalled) {
    if (!std::filesystem::exists(DEBIAN_CJK_FONT)) GTEST_SKIP() << "the CJK font (fonts-wqy-microhei) is not installed";
    std::optional<std::string> found = Font::FindInstalled("WenQuanYi Micro Hei", "zh-cn");
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::filesystem::equivalent(*found, DEBIAN_CJK_FONT)) << *found;
}

TEST(FontTest, NoFontIsOfferedForALanguageNoInstalledFontCovers) {
    // fontconfig matches some font for any request; Klingon letters are in none of them.
    EXPECT_FALSE(Font::FindInstalled("WenQuanYi Micro Hei", "tlh"));
}

}  // namespace

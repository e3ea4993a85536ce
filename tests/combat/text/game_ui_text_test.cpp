/*
 * Checks how interface texts are built from translated terms and numbered placeholders, using a
 * small term table in place of the real translations. A getter looks up its term, fills in its
 * arguments and may leave a placeholder for its caller.
 */
#include "combat/text/game_ui_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/combat/text_root.h"

namespace {

class GameUITextTest : public test::TextRootTest {
protected:
    GameUITextTest() {
        // Two terms are awkward on purpose: the danger text has one placeholder more than its
        // getter fills, and the recycle text holds braces without a number.
        UseTerms({{"Txt_GameUI_Reroll", "Reroll"},
                  {"Txt_GameUI_Weapons", "Weapons"},
                  {"Txt_GameUI_Shop", "Shop"},
                  {"Txt_GameUI_Wave", "Wave {0}"},
                  {"Txt_GameUI_Danger", "Danger {0} {1}"},
                  {"Txt_GameUI_Recycle", "Recycle {x}"},
                  {"Txt_Type_Gun", "Gun"}});
    }
};

TEST_F(GameUITextTest, GettersFillTheirFormats) {
    EXPECT_EQ(GameUIText::GetRerollText(), "Reroll - {0}");
    EXPECT_EQ(GameUIText::GetWeaponsText(3, 6), "Weapons(3/6)");
    // Two terms are nested here: the wave text is filled with 4 and then set inside the shop text.
    EXPECT_EQ(GameUIText::GetShopText(4), "Shop(Wave 4)");
    EXPECT_EQ(GameUIText::GetDangerText(2), "Danger 2 {1}") << "a placeholder without an argument stays";
    EXPECT_EQ(GameUIText::GetRecycleText(), "Recycle {x}(+{0})") << "braces in a translation are text";
    EXPECT_EQ(GameUIText::CardTypeText(CardType::Gun), "Gun");
}

TEST_F(GameUITextTest, TierNumeralsCoverMinusOneToSixOnly) {
    EXPECT_EQ(GameUIText::TierNumeral(1), "");
    EXPECT_EQ(GameUIText::TierNumeral(-1), "");
    EXPECT_EQ(GameUIText::TierNumeral(4), "Ⅳ");
    EXPECT_EQ(GameUIText::TierNumeral(6), "Ⅵ");
    EXPECT_EQ(GameUIText::TierNumeral(7), "");
    EXPECT_EQ(GameUIText::TierNumeral(-2), "");
    EXPECT_EQ(&GameUIText::LevelMarks(), &GameUIText::TierNumerals()) << "one table under two names";
}

TEST_F(GameUITextTest, FillSubstitutesOnlyNumberedPlaceholders) {
    // The first argument looks like a placeholder itself. It comes out as "a{1}", so inserted text
    // is not scanned again.
    std::vector<std::string> args{"a{1}", "b"};
    EXPECT_EQ(GameUIText::Fill("{0}-{1}-{2}-{}-{x}-{{0}}", args), "a{1}-b-{2}-{}-{x}-{a{1}}");
    EXPECT_EQ(GameUIText::Fill("unclosed {0", args), "unclosed {0");
    EXPECT_EQ(GameUIText::StatTextKeys().size(), 35u);
    EXPECT_EQ(GameUIText::StatTextKey("stat_luck"), "Txt_Stats_Name_Luck");
    // A key without an entry comes back unchanged.
    EXPECT_EQ(GameUIText::StatTextKey("weapon_slot"), "weapon_slot");
}

}  // namespace

/*
 * Checks what a weapon card shows about the weapons the player holds: whether a merge is offered,
 * and which set bonuses apply. The first tests hand the card over with InitCardInfor and then call
 * SynthJudge, which sets the merge button and the rows from the player's current weapons and
 * limits. The last fixture skips the card and calls a single row's InitSynergy with a count of its
 * own, to see which bonus lines are greyed.
 */
#include "ui/cards/ui_weapon_card.h"

#include <gtest/gtest.h>

#include "combat/text/game_ui_text.h"
#include "tests/ui/cards/card_widget_fixture.h"

namespace {

class UIWeaponCardTest : public test::CardWidgetTest {
protected:
    bool Shown(const engine::Ref<UISynergy>& row) const { return row->GetSceneObject().IsActiveSelf(); }
};

TEST_F(UIWeaponCardTest, TheMergeButtonNeedsTwoCopiesAndAHigherTierWithinTheLimit) {
    UIWeaponCard& popup = MakePopup();
    // The higher card is of tier 2, so a limit of 2 allows the merge and a limit of 1 forbids it.
    auto higher = test::MakeWeapon(8, "W8", AttackType::SHOOT, {}, 2);
    auto weapon = test::MakeWeapon(7, "W7", AttackType::SHOOT, {});
    weapon->HigherLevelCard = higher;
    local->SetInt("max_weapon_tier", 2);
    local->AddWeapon(weapon, false);
    popup.InitCardInfor(weapon, {});
    popup.SynthJudge();
    EXPECT_FALSE(popup.SynthBtn->GetSceneObject().IsActiveSelf()) << "one copy";
    // Adding the same pointer again counts as a second copy. SynthJudge is called after each
    // change so that the expectation sees a fresh judgement.
    local->AddWeapon(weapon, false);
    popup.SynthJudge();
    EXPECT_TRUE(popup.SynthBtn->GetSceneObject().IsActiveSelf());
    local->SetInt("max_weapon_tier", 1);
    popup.SynthJudge();
    EXPECT_FALSE(popup.SynthBtn->GetSceneObject().IsActiveSelf()) << "the higher tier is above the limit";
}

TEST_F(UIWeaponCardTest, SetRowsFollowTheCardsClassesInTheOrderTheyAreFirstHeld) {
    UIWeaponCard& popup = MakePopup(3);
    // Across both weapons the classes are first held in the order Gun, Precise, Blade. Leaving out
    // Gun, which the blade lacks, gives Precise for row 0 and Blade for row 1.
    auto gun = test::MakeWeapon(1, "Gun", AttackType::SHOOT, {CardType::Gun, CardType::Precise});
    auto blade = test::MakeWeapon(2, "Blade", AttackType::SHOOT, {CardType::Precise, CardType::Blade});
    local->AddWeapon(gun, false);
    local->AddWeapon(blade, false);
    popup.InitCardInfor(blade, {});
    popup.SynthJudge();
    EXPECT_TRUE(Shown(popup.UISynergies[0]));
    EXPECT_TRUE(Shown(popup.UISynergies[1]));
    EXPECT_FALSE(Shown(popup.UISynergies[2])) << "the blade has two classes; Gun is not one of them";
    EXPECT_EQ(popup.UISynergies[0]->SynergyName->GetText(), GameUIText::CardTypeText(CardType::Precise));
    EXPECT_EQ(popup.UISynergies[1]->SynergyName->GetText(), GameUIText::CardTypeText(CardType::Blade));
}

TEST_F(UIWeaponCardTest, AWeaponOfMoreClassesThanRowsFillsTheRowsAndStops) {
    UIWeaponCard& popup = MakePopup(2);
    // Three classes meet two rows: Gun and Heavy are shown and Tool is dropped, since a third
    // index would run past the rows.
    auto many = test::MakeWeapon(3, "Many", AttackType::SHOOT, {CardType::Gun, CardType::Heavy, CardType::Tool});
    local->AddWeapon(many, false);
    popup.InitCardInfor(many, {});
    popup.SynthJudge();
    EXPECT_TRUE(Shown(popup.UISynergies[0]));
    EXPECT_TRUE(Shown(popup.UISynergies[1]));
    EXPECT_EQ(popup.UISynergies[1]->SynergyName->GetText(), GameUIText::CardTypeText(CardType::Heavy));
}

/// A set of five bonuses (two to six weapons), one effect each.
class UISynergyTest : public UIWeaponCardTest {
protected:
    UISynergyTest() {
        SuitCardEffect set;
        // The class has to match the one Reached passes to InitSynergy, because that is how the
        // row finds its set.
        set.WeaponClass = CardType::Gun;
        for (int i = 0; i < 5; ++i)
            set.SetBonuses.push_back({{test::MakeEffect("stat_max_hp", i + 1)}});
        // Replaces all sets of the service, so this one is the only set a row can find.
        ItemService::Instance()->Sets = {set};
        row = MakePopup(1).UISynergies[0].Get();
    }

    /// The bonus lines, each marked whether it reads as reached (not greyed).
    std::vector<bool> Reached(int count) {
        row->InitSynergy(CardType::Gun, count);
        std::vector<bool> reached;
        const std::string text = row->SynergyDescription->GetText();
        // Cuts the text at line breaks. The last line has no break after it, so `start` jumps to
        // the end of the text and the loop stops; a break at the very end adds no extra entry.
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find('\n', start);
            // Compares the first 12 characters, the exact length of the grey tag, so only a tag
            // that opens the line counts.
            reached.push_back(text.compare(start, 12, "<color=grey>") != 0);
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return reached;
    }

    UISynergy* row;
};

TEST_F(UISynergyTest, TheBonusForTheCountIsReachedAndPastSixTheLastOne) {
    // The bonus at index i needs i + 2 weapons. One weapon reaches none, three reach index 1 alone
    // and not the one below it, and eight are held to the last index, 4.
    EXPECT_EQ(Reached(1), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(Reached(3), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(Reached(8), (std::vector<bool>{false, false, false, false, true}));
    // Searching backwards from position 0 tests only the start of the text. The "(6) " label must
    // appear, but not in the first line.
    EXPECT_EQ(row->SynergyDescription->GetText().rfind("(6) ", 0), std::string::npos);
    EXPECT_NE(row->SynergyDescription->GetText().find("(6) "), std::string::npos);
}

}  // namespace

/*
 * Reaches the ticket dialog the way a player does, by choosing cards on the selection page of a
 * mix run, then presses its ad, enter and back buttons. Tickets and counted ads live in the
 * preferences store, so each test seeds them before the page opens and afterwards compares both
 * the store and the dialog's texts. The scripted services decide whether an ad pays.
 */
#include "ui/menus/mix_mode_tips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/framework/client_static_config.h"
#include "core/framework/prefs_store.h"
#include "engine/ui/text.h"
#include "tests/ui/menus/select_page_fixture.h"

namespace {

/// The ticket dialog as a mix run's difficulty choice opens it, over the stored tickets and ad progress.
class MixModeTipsTest : public test::SelectPageTest {
protected:
    // Leaves the dialog open. The cards must be chosen in the page's order: two characters, a
    // weapon, then the difficulty, whose select button brings up the dialog instead of starting
    // the run.
    void OpenDialog(int tickets, int adsCounted, int price = 3) {
        PrefsStore::Instance().SetMixModeTicket(tickets);
        PrefsStore::Instance().SetMixModeAdNum(adsCounted);
        ClientStaticConfig::Instance().MixModePrice = price;
        PlayerRunData::IsMixRun = true;
        Open();
        Choose(1001, "CharacterCardSelect");
        Choose(1003, "CharacterCardSelect");
        Choose(2001, "WeaponCardSelect");
        Choose(5000, "DifficultCardSelect");
        dialog = page->MixModeTips.Get();
        ASSERT_TRUE(dialog->IsShown());
    }
    std::string Tickets() const { return dialog->TxtTicketsNum->GetText(); }
    std::string Ads() const { return dialog->TxtTicketsAdNum->GetText(); }

    MixModeTips* dialog = nullptr;
};

// The stored tickets, counted ads and price before one rewarded ad, and the tickets and count
// expected after it.
struct AdCase {
    const char* name;
    int tickets;
    int adsCounted;
    int price;
    int ticketsAfter;
    int adsAfter;
};

class MixTicketAdTest : public MixModeTipsTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(MixTicketAdTest, ARewardedAdCountsTowardTheNextTicket) {
    const AdCase& c = GetParam();
    OpenDialog(c.tickets, c.adsCounted, c.price);
    // Checked before the press too, so that the dialog is known to have started from the stored
    // numbers.
    EXPECT_EQ(Tickets(), fmt::format("x{}", c.tickets));
    EXPECT_EQ(Ads(), fmt::format("({}/{})", c.adsCounted, c.price));
    Press("MixTipsAd");
    EXPECT_EQ(services->kinds, std::vector<int>{3});
    EXPECT_EQ(PrefsStore::Instance().GetMixModeTicket(), c.ticketsAfter);
    EXPECT_EQ(PrefsStore::Instance().GetMixModeAdNum(), c.adsAfter);
    EXPECT_EQ(Tickets(), fmt::format("x{}", c.ticketsAfter));
    EXPECT_EQ(Ads(), fmt::format("({}/{})", c.adsAfter, c.price));
    EXPECT_TRUE(dialog->IsShown());
}

// With a price of 3, the third ad turns 2 counted into one ticket and the count returns to 0. With
// a price of 1, each ad pays at once: 2 tickets become 3.
INSTANTIATE_TEST_SUITE_P(Maths, MixTicketAdTest,
                         ::testing::Values(AdCase{"LastNeededAdGivesATicket", 0, 2, 3, 1, 0},
                                           AdCase{"ShortOfThePriceCountsOnly", 0, 0, 3, 0, 1},
                                           AdCase{"PriceOfOneAddsToHeldTickets", 2, 0, 1, 3, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MixModeTipsTest, AnAdThatDoesNotPayCountsNothing) {
    // The ad still closes but its reward is held back, so closing alone must not count.
    services->holdRewards = true;
    OpenDialog(0, 2);
    Press("MixTipsAd");
    EXPECT_EQ(Ads(), "(2/3)");
    EXPECT_EQ(PrefsStore::Instance().GetMixModeTicket(), 0);
}

TEST_F(MixModeTipsTest, EnteringWithoutATicketDoesNothing) {
    OpenDialog(0, 0);
    Press("MixTipsEnter");
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(Shown("LoadPage"));
    EXPECT_EQ(PrefsStore::Instance().GetMixModeTicket(), 0);
    // Counts only the run's start event, since choosing cards may send others.
    EXPECT_EQ(std::ranges::count_if(services->events, [](const std::string& e) { return e.starts_with("EnterGame"); }),
              0);
}

TEST_F(MixModeTipsTest, EnteringSpendsATicketAndStartsTheRun) {
    OpenDialog(2, 0);
    Press("MixTipsEnter");
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(Shown("LoadPage"));
    EXPECT_EQ(PrefsStore::Instance().GetMixModeTicket(), 1);
    // The difficulty reaches the player's data only on entering; after Back, in the next test, it
    // is still null.
    EXPECT_EQ(Local().Difficulty->CardNumber, 5000);
    EXPECT_EQ(services->events.back(), "EnterGame Single_Normal_MixRun");
}

TEST_F(MixModeTipsTest, BackClosesTheDialogAndThePageStaysAtTheDifficulty) {
    OpenDialog(1, 0);
    Press("MixTipsBack");
    EXPECT_FALSE(dialog->IsShown());
    // The page stays on the difficulty step and the ticket is not spent.
    EXPECT_EQ(page->Step, 2);
    EXPECT_EQ(Local().Difficulty, nullptr);
    EXPECT_EQ(PrefsStore::Instance().GetMixModeTicket(), 1);
}

}  // namespace

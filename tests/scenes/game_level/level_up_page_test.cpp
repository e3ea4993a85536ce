/*
 * Drives the level-up page in a loaded run scene: tests queue boxes and level-ups, end the wave,
 * press the page's buttons and check items, materials, marks, layout and the shop. Boxes are
 * served first, then level-ups, and the shop opens once nothing is left. In live mode a queued box
 * or level-up opens the page during the wave, and answering it returns to play without the shop.
 * The last tests save screenshots of both parts in two languages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/cards/level_up_card.h"
#include "combat/cards/prop_card.h"
#include "combat/items/item_service.h"
#include "core/framework/app_state.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/io/localizer.h"
#include "engine/render/colors.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_level/level_up_view.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/cards/ui_card_base.h"
#include "ui/hud/ui_player_attributes.h"
#include "ui/pages/ui_in_game_shop.h"
#include "ui/pages/ui_level_up.h"

namespace {

using Choices = std::array<std::shared_ptr<LevelUpCard>, 4>;

/// The run scene's level-up page in the first wave, the arena quiet: boxes and levels are queued as the run
/// service queues them, and the page is answered through its buttons.
class LevelUpPageTest : public test::RunSceneTest {
protected:
    // The language is set before the scene loads, so texts made while loading are already in it.
    // The singletons are looked up only after LoadRun.
    explicit LevelUpPageTest(std::string_view language = "en") {
        engine::Localizer::SetLanguage(language);
        LoadRun();
        QuietArena();
        service = MainService::Instance();
        page = UILevelUP::Instance();
        shop = UIInGameShop::Instance();
        local = PlayerRunData::GetLocal();
    }

    // AppState outlives the test, so a live-mode test would otherwise leave its mode to the next
    // one.
    ~LevelUpPageTest() override { AppState::Instance().Mode = PlayMode::Single; }

    void QueueBox(DropType kind) {
        // The box is pushed before the tip is updated, so the count includes it: the second box
        // passes 2.
        service->ConsumablesToProcess.push_back(kind);
        page->UpdateGetBoxTip(static_cast<int>(service->ConsumablesToProcess.size()), kind == DropType::LegendaryBox);
    }

    // Goes through the player's own LevelUp instead of filling the queue by hand, so the marks
    // and, in live mode, the page follow as in a run.
    void QueueLevelUps(int count) {
        for (int i = 0; i < count; ++i)
            local->LevelUp();
    }

    /// What the run service does when a wave that is not the last is over.
    void EndWave() {
        // The match leaves Playing before the page opens, so the page is served as part of the
        // break between waves.
        GameManager::SetMatchState(MatchState::Shoping);
        service->OpenLevelUpPage();
    }

    // The expected payment for a card, worked out with the wave number one above the stored
    // CurrentWave.
    static int RecycleValue(const CardBase& card) {
        return ItemService::GetRecycleValue(PlayerRunData::CurrentWave + 1, card.CardPrice(), false, true);
    }

    static engine::Rect RectOf(const engine::SceneObject& object) {
        return object.GetComponent<engine::ui::RectTransform>()->CanvasRect();
    }

    // A missing object is recorded as a failure and gives an empty rect, so the test goes on
    // without dereferencing null.
    static engine::Rect RectOf(std::string_view name) {
        const engine::SceneObject* object = engine::SceneManager::Get().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? RectOf(*object) : engine::Rect{};
    }

    /// The card widget of the view's slot `name`.
    static UICardBase* Widget(const std::string& name) {
        // Null when the slot is missing or holds no card widget.
        const engine::SceneObject* slot = engine::SceneManager::Get().Find(name);
        return slot ? slot->GetComponentInChildren<UICardBase>(true) : nullptr;
    }

    engine::Rect PanelRect() const { return RectOf(page->PlayerInforPage->GetSceneObject()); }

    // Two rects are apart when a gap or a shared edge separates them on at least one axis: x from
    // 0 to 100 and x from 100 to 200 count as apart.
    static bool Apart(const engine::Rect& a, const engine::Rect& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    }

    // The canvas is taken as 1136 by 640; touching its edge is still on screen.
    static bool OnScreen(const engine::Rect& rect) {
        return rect.min.x >= 0.0f && rect.min.y >= 0.0f && rect.max.x <= 1136.0f && rect.max.y <= 640.0f;
    }

    // Borrowed pointers, looked up once after loading; the fixture does not own them.
    MainService* service = nullptr;
    UILevelUP* page = nullptr;
    UIInGameShop* shop = nullptr;
    PlayerRunData* local = nullptr;
};

TEST_F(LevelUpPageTest, TwoBoxesThenThreeLevelUpsAreServedInOrderAndThenTheShopOpens) {
    QueueBox(DropType::Box);
    QueueBox(DropType::Box);
    QueueLevelUps(3);
    EXPECT_EQ(UILevelUP::ShownMarks(page->GetBoxTips), 2);
    EXPECT_EQ(UILevelUP::ShownMarks(page->LevelUpTips), 3);
    // Counted beforehand, so the checks hold whatever items the player starts with.
    const size_t items = local->Items.size();
    EndWave();

    ASSERT_TRUE(page->IsOpen());
    EXPECT_TRUE(page->Content->IsActiveInHierarchy());
    EXPECT_TRUE(page->PlayerInforPage->GetSceneObject().IsActiveInHierarchy()) << "the stats beside the page";
    ASSERT_NE(page->BoxItem(), nullptr);
    ASSERT_NE(Widget("BoxCard"), nullptr);
    EXPECT_EQ(Widget("BoxCard")->Card(), page->BoxItem()) << "the box's item on the card";
    // The box part and the level-up part share the page; alpha tells which one is on show.
    EXPECT_EQ(page->BoxCanvas->Alpha(), 1.0f);
    EXPECT_EQ(page->LevelCanvas->Alpha(), 0.0f);
    Press(LevelUpView::TAKE_BUTTON);
    EXPECT_EQ(local->Items.size(), items + 1);
    EXPECT_EQ(UILevelUP::ShownMarks(page->GetBoxTips), 1);
    ASSERT_NE(page->BoxItem(), nullptr) << "the second box";
    Press(LevelUpView::TAKE_BUTTON);
    EXPECT_EQ(local->Items.size(), items + 2);
    EXPECT_EQ(UILevelUP::ShownMarks(page->GetBoxTips), 0);

    // Left runs 3, 2, 1 and also picks the button, so cards 3, 2 and 1 are pressed and 2, 1 and 0
    // marks remain.
    for (int left = 3; left > 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(page->IsChoosingLevelUp());
        EXPECT_EQ(page->LevelCanvas->Alpha(), 1.0f);
        EXPECT_EQ(page->BoxCanvas->Alpha(), 0.0f);
        EXPECT_FALSE(page->BoxCanvas->BlocksRaycasts()) << "the hidden part takes no clicks";
        // PreviousChoices holds the cards now on show, in slot order.
        for (size_t i = 0; i < page->LevelCards.size(); ++i)
            EXPECT_EQ(Widget("LevelCard" + std::to_string(i))->Card(), page->PreviousChoices[i]);
        EXPECT_FALSE(shop->IsOpen());
        Press(std::string(LevelUpView::CARD_BUTTON) + std::to_string(left % 4));
        EXPECT_EQ(UILevelUP::ShownMarks(page->LevelUpTips), left - 1);
    }
    EXPECT_FALSE(page->IsOpen());
    EXPECT_FALSE(page->Content->IsActiveInHierarchy());
    // The queue itself must be drained, not only the page closed, before the shop takes over.
    EXPECT_TRUE(service->UpgradesToProcess.empty());
    EXPECT_FLOAT_EQ(page->TipCanvas->Alpha(), UILevelUP::CLOSED_TIP_ALPHA);
    EXPECT_TRUE(shop->IsOpen());
}

// With both queues empty, ending the wave skips the page.
TEST_F(LevelUpPageTest, AWaveWithNothingQueuedOpensTheShopAtOnce) {
    EndWave();
    EXPECT_FALSE(page->IsOpen());
    EXPECT_TRUE(shop->IsOpen());
}

TEST_F(LevelUpPageTest, InWaveOneRerollsCostTwoThenThreeAndTheNextWouldCostFour) {
    QueueLevelUps(2);
    // Enough for both rerolls: 100 - 2 = 98, then 98 - 3 = 95, with the price then at 4.
    local->Materials = 100;
    EndWave();
    ASSERT_TRUE(page->IsChoosingLevelUp());
    EXPECT_EQ(page->RerollPrice, 2);
    EXPECT_EQ(page->RefreshCoinsTxt->GetText(), "Reroll - 2");
    // A copy, since the reroll replaces the page's array. Cards are compared by pointer, not by
    // content.
    const Choices before = page->PreviousChoices;
    Press(LevelUpView::REROLL_BUTTON);
    EXPECT_EQ(local->Materials, 98);
    for (const std::shared_ptr<LevelUpCard>& card : page->PreviousChoices)
        EXPECT_EQ(std::count(before.begin(), before.end(), card), 0) << "a new choice avoids the four shown";
    Press(LevelUpView::REROLL_BUTTON);
    EXPECT_EQ(local->Materials, 95);
    EXPECT_EQ(page->RerollPrice, 4);
    EXPECT_EQ(page->RefreshCoinsTxt->GetText(), "Reroll - 4");

    Press(std::string(LevelUpView::CARD_BUTTON) + "0");
    ASSERT_TRUE(page->IsChoosingLevelUp());
    EXPECT_EQ(page->RerollPrice, 4) << "the price does not fall back between two level-ups";
}

TEST_F(LevelUpPageTest, ARerollThatCannotBePaidIsRedAndDoesNothing) {
    QueueLevelUps(1);
    // One below the price of 2, and set before the page opens because affordability is checked
    // right after that.
    local->Materials = 1;
    EndWave();
    EXPECT_FALSE(page->CanAffordReroll);
    EXPECT_EQ(page->RefreshCoinsTxt->GetColor(), engine::Colors::RED);
    const Choices before = page->PreviousChoices;
    Press(LevelUpView::REROLL_BUTTON);
    EXPECT_EQ(local->Materials, 1);
    // Array equality compares slot by slot, so the same four cards must also keep their places.
    EXPECT_EQ(page->PreviousChoices, before);
    EXPECT_EQ(page->RerollPrice, 2);
}

TEST_F(LevelUpPageTest, RecyclingPaysTheShownCardOnceAndMovesOn) {
    QueueBox(DropType::Box);
    QueueBox(DropType::Box);
    QueueLevelUps(1);
    // Starting from zero makes the balance equal to what recycling paid.
    local->Materials = 0;
    const size_t items = local->Items.size();
    EndWave();
    ASSERT_NE(page->BoxItem(), nullptr);
    // The shared pointer and the value are taken before the press, because the page then moves on
    // to the next box.
    const std::shared_ptr<PropCard> first = page->BoxItem();
    const int firstValue = RecycleValue(*first);
    EXPECT_EQ(page->SellText->GetText(), "Recycle(+" + std::to_string(firstValue) + ")");
    Press(LevelUpView::RECYCLE_BUTTON);
    EXPECT_EQ(local->Materials, firstValue) << "the card on show is paid, not the next";
    EXPECT_EQ(local->Items.size(), items) << "a recycled item is not kept";
    ASSERT_NE(page->BoxItem(), nullptr);
    const int secondValue = RecycleValue(*page->BoxItem());
    Press(LevelUpView::RECYCLE_BUTTON);
    EXPECT_EQ(local->Materials, firstValue + secondValue);
    ASSERT_TRUE(page->IsChoosingLevelUp());

    // No box is left, but the hidden card widget still exists. Neither selling it nor pressing its
    // button may add materials or answer the level-up now on show.
    Widget("BoxCard")->Sell();
    Press(LevelUpView::RECYCLE_BUTTON);
    EXPECT_EQ(local->Materials, firstValue + secondValue) << "a card already sold pays nothing again";
    EXPECT_TRUE(page->IsChoosingLevelUp()) << "and the level-up is not skipped";
}

// The first queued entry uses the mark that is already there and later ones add to it, so two
// boxes make two marks and four levels make four.
TEST_F(LevelUpPageTest, MarksAreCopiedAsTheQueuesGrowAndShowTheBoxesKind) {
    ASSERT_EQ(page->GetBoxTips.size(), 1u) << "the page starts with one mark of each kind";
    ASSERT_EQ(page->LevelUpTips.size(), 1u);
    EXPECT_EQ(UILevelUP::ShownMarks(page->GetBoxTips), 0) << "hidden until something is queued";
    QueueBox(DropType::Box);
    QueueBox(DropType::LegendaryBox);
    QueueLevelUps(4);
    // An ASSERT, because the marks are indexed below.
    ASSERT_EQ(page->GetBoxTips.size(), 2u);
    EXPECT_EQ(page->LevelUpTips.size(), 4u);
    EXPECT_EQ(UILevelUP::ShownMarks(page->LevelUpTips), 4);
    const ItemService& items = *ItemService::Instance();
    EXPECT_EQ(page->GetBoxTips[0]->GetSprite()->Name(), items.BoxSprite);
    EXPECT_EQ(page->GetBoxTips[1]->GetSprite()->Name(), items.LegendaryBoxSprite);
    // Added marks must hang under the same parent as the first.
    for (const auto& mark : page->LevelUpTips)
        EXPECT_EQ(mark->GetSceneObject().GetTransform().Parent(), &page->LevelUpTipParent->GetTransform());
    const engine::Rect health = RectOf("Health");
    // Y grows upward, so a top edge below the bar's bottom edge means the marks lie wholly under
    // it.
    EXPECT_LT(RectOf(*page->LevelUpTipParent.Get()).max.y, health.min.y) << "under the health bar";
}

TEST_F(LevelUpPageTest, TheStatsPanelStandsRightOfTheBoxAndAtTheRightEdgeForLevelUps) {
    QueueBox(DropType::Box);
    QueueLevelUps(1);
    EndWave();
    Step();
    const engine::Rect panel = PanelRect();
    // 568 is half the canvas width, so the panel is centred at x 768 beside the box.
    EXPECT_FLOAT_EQ(panel.Center().x, 568.0f + 200.0f);
    EXPECT_TRUE(OnScreen(panel));
    for (const char* part : {"BoxCard", LevelUpView::TAKE_BUTTON, LevelUpView::RECYCLE_BUTTON}) {
        EXPECT_TRUE(Apart(RectOf(part), panel)) << part;
        EXPECT_TRUE(OnScreen(RectOf(part))) << part;
    }
    EXPECT_TRUE(Apart(RectOf("BoxCard"), RectOf(LevelUpView::TAKE_BUTTON)));
    EXPECT_TRUE(Apart(RectOf(LevelUpView::TAKE_BUTTON), RectOf(LevelUpView::RECYCLE_BUTTON)));

    // The only box is taken, so the page switches to the level-up part and the panel moves.
    Press(LevelUpView::TAKE_BUTTON);
    const engine::Rect right = PanelRect();
    // A margin of 5 pixels puts the panel's right edge at 1131.
    EXPECT_FLOAT_EQ(right.max.x, 1136.0f - 5.0f);
    // Nine parts in the end: the reroll button, four cards and their four buttons.
    std::vector<engine::Rect> parts{RectOf(LevelUpView::REROLL_BUTTON)};
    for (int i = 0; i < 4; ++i) {
        parts.push_back(RectOf("LevelCard" + std::to_string(i)));
        parts.push_back(RectOf(std::string(LevelUpView::CARD_BUTTON) + std::to_string(i)));
    }
    const engine::Rect levelUpMarks = RectOf(*page->LevelUpTipParent.Get());
    const engine::Rect boxMarks = RectOf(*page->GetBoxTipParent.Get());
    for (size_t a = 0; a < parts.size(); ++a) {
        EXPECT_TRUE(OnScreen(parts[a])) << a;
        EXPECT_TRUE(Apart(parts[a], right)) << a;
        EXPECT_TRUE(Apart(parts[a], levelUpMarks) && Apart(parts[a], boxMarks)) << a << " clear of the marks";
        // Starting at a + 1 checks each pair once and no part against itself.
        for (size_t b = a + 1; b < parts.size(); ++b)
            EXPECT_TRUE(Apart(parts[a], parts[b])) << a << " and " << b;
    }
}

TEST_F(LevelUpPageTest, InPortraitTheStatsPanelStandsAtTheSamePlaceInBothParts) {
    // Set before EndWave, because the panel is placed when the page opens.
    AppState::Instance().IsPortrait = true;
    QueueBox(DropType::Box);
    QueueLevelUps(1);
    EndWave();
    // A reference, so the second check reads the position after the press. It must match the
    // first: in portrait the panel does not move between the parts.
    auto& rect = engine::ui::RectTransform::Of(page->PlayerInforPage->GetSceneObject());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{0.0f, 300.0f}));
    Press(LevelUpView::TAKE_BUTTON);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{0.0f, 300.0f}));
    // Reset by hand, as the fixture's destructor restores only Mode. An ASSERT added above would
    // return before this line.
    AppState::Instance().IsPortrait = false;
}

TEST_F(LevelUpPageTest, InLiveModeALevelUpOpensThePageAndItsChoiceLetsTheWaveGoOnWithoutTheShop) {
    // The mode is set before the level-up is queued, because in live mode queuing it opens the
    // page, with no EndWave.
    AppState::Instance().Mode = PlayMode::Live;
    QueueLevelUps(1);
    ASSERT_TRUE(page->IsOpen());
    EXPECT_TRUE(page->LiveModeShown);
    ASSERT_TRUE(page->IsChoosingLevelUp());
    Press(std::string(LevelUpView::CARD_BUTTON) + "1");
    EXPECT_FALSE(page->IsOpen());
    EXPECT_FALSE(page->LiveModeShown);
    EXPECT_FALSE(page->Content->IsActiveInHierarchy());
    EXPECT_FALSE(shop->IsOpen());
    // The choice leaves the match in Playing, so the wave goes on.
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
}

TEST_F(LevelUpPageTest, InLiveModeWhatIsOnShowWhenTheWaveEndsIsServedBeforeTheShop) {
    AppState::Instance().Mode = PlayMode::Live;
    QueueLevelUps(1);
    ASSERT_TRUE(page->IsChoosingLevelUp());
    // The wave ends while the page is already open with a level-up unanswered.
    EndWave();
    ASSERT_TRUE(page->IsChoosingLevelUp()) << "the level on show is not lost";
    EXPECT_FALSE(shop->IsOpen());
    // Still one mark: opening the page again neither drops the level-up nor queues it twice.
    EXPECT_EQ(UILevelUP::ShownMarks(page->LevelUpTips), 1);
    Press(std::string(LevelUpView::CARD_BUTTON) + "0");
    EXPECT_TRUE(shop->IsOpen());
    // Leaves the shop, so the second half can check that it stays closed until the box is
    // answered.
    shop->StartOff();

    // In live mode queuing the box is enough to put it on show.
    QueueBox(DropType::Box);
    ASSERT_NE(page->BoxItem(), nullptr);
    const size_t items = local->Items.size();
    EndWave();
    ASSERT_NE(page->BoxItem(), nullptr) << "the box on show is not lost";
    EXPECT_FALSE(shop->IsOpen());
    Press(LevelUpView::TAKE_BUTTON);
    EXPECT_EQ(local->Items.size(), items + 1);
    EXPECT_TRUE(shop->IsOpen());
}

TEST_F(LevelUpPageTest, AnUnansweredPageWaitsForThePlayer) {
    QueueBox(DropType::Box);
    QueueLevelUps(1);
    EndWave();
    // 600 steps without a press: neither the box part nor, further down, the level-up part may
    // answer itself.
    Step(60 * 10);
    EXPECT_NE(page->BoxItem(), nullptr);
    Press(LevelUpView::TAKE_BUTTON);
    Step(60 * 10);
    EXPECT_TRUE(page->IsChoosingLevelUp());
    EXPECT_FALSE(shop->IsOpen());
}

class LevelUpPagePictureTest : public LevelUpPageTest, public ::testing::WithParamInterface<const char*> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can be passed on here,
    // in time for the base to set the language before loading.
    LevelUpPagePictureTest() : LevelUpPageTest(GetParam()) {}
};

TEST_P(LevelUpPagePictureTest, TheBoxAndTheLevelUpPartsArePictured) {
    QueueBox(DropType::Box);
    QueueBox(DropType::LegendaryBox);
    QueueLevelUps(2);
    // Well above the first reroll price, so the reroll button is pictured as affordable.
    local->Materials = 40;
    Step(2);  // the stats panel's labels are translated on its first frame
    EndWave();
    // The language is part of the name, so the two runs do not overwrite each other's pictures.
    StepAndScreenshot(std::string("level_up_box_") + GetParam());
    EXPECT_NE(page->BoxItem(), nullptr);
    // One press for each queued box; after the second the level-up choices are on show.
    Press(LevelUpView::TAKE_BUTTON);
    Press(LevelUpView::TAKE_BUTTON);
    StepAndScreenshot(std::string("level_up_choices_") + GetParam());
    EXPECT_TRUE(page->IsChoosingLevelUp());
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelUpPagePictureTest, ::testing::Values("en", "zh-CN"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // Test names may hold only letters, digits and underscores, which
                             // rules out "zh-CN", and must be unique, so a third language needs a
                             // branch of its own. Wrapping the parameter in std::string compares
                             // text, not pointers.
                             return std::string(param.param) == "en" ? std::string("English") : std::string("Chinese");
                         });

}  // namespace

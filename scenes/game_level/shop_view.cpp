/*
 * Builds the shop page: a header, a row of offer cards with a lock button under each, and a foot
 * with the reroll, weapon count, ad purchase and start buttons. Each helper places its widgets and
 * stores them in the UIInGameShop component, which works the page from then on. The cards are
 * instances of the shared pop-up template, reshaped for buying. The strip of special waves is
 * registered as a template of its own, and the page gets only its path. The layout runs down from
 * the top-left corner, with the foot's height derived from the cards'.
 */
#include "scenes/game_level/shop_view.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/io/localizer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_level/ad_buy_view.h"
#include "scenes/game_level/card_views.h"
#include "scenes/game_level/elite_container_view.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/pages/ad_buy_ui.h"
#include "ui/pages/ui_in_game_shop.h"

namespace {

using engine::Vector2;

using namespace anchors;

// The offers: a row of four along the left, clear of the stats panel on the right.
constexpr Vector2 CARD_SIZE{205.0f, 400.0f};
// With a left margin of 10 and cards 205 wide, the centres are 217 apart: 112.5, 329.5, 546.5 and
// 763.5, and the fourth card ends at 866.
constexpr float CARD_GAP = 12.0f;
constexpr float CARDS_LEFT = 10.0f;
constexpr float CARDS_TOP = 62.0f;
constexpr float CARD_INSET = 4.0f;
constexpr float CARD_MARGIN = 12.0f;
constexpr Vector2 CARD_BUTTON_SIZE{85.0f, 34.0f};
// Buy button and price share one line of the card: 85 + 80 and two margins of 12 make 189, which
// fits the 197 left between the insets.
constexpr Vector2 PRICE_SIZE{80.0f, 34.0f};
constexpr Vector2 LOCK_BUTTON_SIZE{CARD_SIZE.x, 36.0f};
constexpr float LOCK_MARK_SIZE = 28.0f;

// The foot under the offers.
constexpr float FOOT_TOP = CARDS_TOP + CARD_SIZE.y + 54.0f;
// BuildEliteContainer and BuildFoot both use this size, the first to place the strip and the
// second to start to the right of it.
constexpr Vector2 ELITE_SIZE{300.0f, 110.0f};
constexpr Vector2 REROLL_SIZE{240.0f, 52.0f};
constexpr Vector2 WEAPONS_SIZE{240.0f, 36.0f};
constexpr Vector2 AD_SIZE{230.0f, 96.0f};
constexpr Vector2 START_SIZE{260.0f, 64.0f};
constexpr Vector2 TITLE_SIZE{560.0f, 48.0f};
constexpr Vector2 COINS_SIZE{260.0f, 48.0f};
constexpr float COIN_ICON = 30.0f;
constexpr int TITLE_FONT = 30;
constexpr int COINS_FONT = 26;
constexpr int BUTTON_FONT = 22;
constexpr int SMALL_FONT = 18;

constexpr const char* MATERIAL_ICON = "shapes/material";
constexpr const char* LOCK_ICON = "shapes/lock";
constexpr engine::Color BACKDROP{0.05f, 0.05f, 0.08f, 1.0f};
constexpr engine::Color STRIP{0.1f, 0.09f, 0.13f, 0.94f};
constexpr engine::Color AD_COLOR{0.55f, 0.42f, 0.16f, 1.0f};
constexpr engine::Color LOCK_TINT{1.0f, 0.85f, 0.3f, 1.0f};

// A box placed by its centre, measured from the top-left corner of `parent`, y down.
engine::SceneObject& FromTopLeft(engine::SceneObject& parent, std::string name, Vector2 centre, Vector2 size) {
    // The sign of y is turned here, so callers can add up distances downwards as positive numbers.
    return ViewParts::Box(parent, std::move(name), TOP_LEFT, {centre.x, -centre.y}, size);
}

engine::ui::Text& ButtonLabel(engine::ui::Button& button) {
    // Relies on the text button keeping its text in a child named "Label"; the result is
    // dereferenced directly.
    return *button.GetSceneObject().FindChild("Label")->GetComponent<engine::ui::Text>();
}

// The material icon on the left of `box`, and the box's label beside it.
engine::ui::Text& CoinLine(engine::SceneObject& box, std::string name, int fontSize) {
    // The icon's centre lies one icon size from the left edge, so it covers 15 to 45 and the text
    // starts at 60.
    engine::SceneObject& icon = ViewParts::Box(box, "Icon", {0.0f, 0.5f}, {COIN_ICON, 0.0f}, {COIN_ICON, COIN_ICON});
    ViewParts::Panel(icon, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}).SetSprite(engine::SpriteLibrary::Load(MATERIAL_ICON));
    // The width is read from the box itself, so the box must already have its final size. The coin
    // counter, 260 wide, leaves 200 for the text, centred at 160.
    const Vector2 size = engine::ui::RectTransform::Of(box).SizeDelta();
    const float left = COIN_ICON * 2.0f;
    engine::SceneObject& line =
        ViewParts::Box(box, name, {0.0f, 0.5f}, {left + (size.x - left) / 2.0f, 0.0f}, {size.x - left, size.y});
    // The name is moved only here, at its last use; the box above took a copy.
    return ViewParts::Label(line, std::move(name) + "Text", fontSize, engine::ui::TextAnchor::MIDDLE_LEFT);
}

// The pop-up card fitted to an offer: the set rows and the merge button give way to a longer description and
// the buy button, and the price line narrows to share the foot with it.
UIWeaponCard& BuildOffer(engine::SceneObject& content, UIInGameShop& shop, int index) {
    const std::string number = std::to_string(index);
    const float centreX = CARDS_LEFT + CARD_SIZE.x / 2.0f + static_cast<float>(index) * (CARD_SIZE.x + CARD_GAP);
    engine::SceneObject& slot =
        FromTopLeft(content, "Offer" + number, {centreX, CARDS_TOP + CARD_SIZE.y / 2.0f}, CARD_SIZE);
    // The card hangs under a slot of its own, so the slot fixes the place in the row while the
    // template keeps its inner structure.
    engine::SceneObject& root = *engine::Instantiate(CardViews::POPUP, &slot.GetTransform());
    engine::ui::RectTransform::Of(root).SetSizeDelta(CARD_SIZE);
    auto& card = *root.GetComponent<UIWeaponCard>();
    engine::SceneObject& mask = *root.FindChild("Mask");
    // Switched off and not removed, so the card's own references to these parts remain valid. The
    // child names used here must match those in the pop-up template.
    mask.FindChild("Synergies")->SetActive(false);
    mask.FindChild("SynthBtn")->SetActive(false);
    engine::SceneObject& description = *mask.FindChild("InforText");
    // The description hangs from the mask's top, so its y is negative and is turned into a
    // distance downwards.
    const float descriptionTop = -engine::ui::RectTransform::Of(description).AnchoredPosition().y;
    const float foot = CARD_MARGIN * 2.0f + CARD_BUTTON_SIZE.y;
    auto& descriptionRect = engine::ui::RectTransform::Of(description);
    // Only the height changes. The mask is 400 - 2 * 4 = 392 high and the foot takes 2 * 12 + 34 =
    // 58, so a description starting 150 down would get 392 - 150 - 58 = 184.
    descriptionRect.SetSizeDelta(
        {descriptionRect.SizeDelta().x, CARD_SIZE.y - 2.0f * CARD_INSET - descriptionTop - foot});
    engine::ui::RectTransform::Of(*mask.FindChild("CardTip")).SetSizeDelta(PRICE_SIZE);
    // Replaces the card's select button, so pressing the card's usual choice now means buying. It
    // is anchored to the mask's lower-left corner, with its centre at 54.5 across and 29 up.
    card.SelectBtn = ViewParts::TextButton(
        mask, "ShopBuy" + number, engine::Localizer::Translate("Txt_GameUI_Shop_Buy"), {0.0f, 0.0f},
        {CARD_MARGIN + CARD_BUTTON_SIZE.x / 2.0f, CARD_MARGIN + CARD_BUTTON_SIZE.y / 2.0f}, CARD_BUTTON_SIZE,
        ViewParts::CONFIRM);

    // A sibling created after the card, so the mark is drawn over it in the upper-left corner.
    engine::SceneObject& mark =
        ViewParts::Box(slot, "LockMark", TOP_LEFT, {LOCK_MARK_SIZE / 2.0f + 6.0f, -6.0f - LOCK_MARK_SIZE / 2.0f},
                       {LOCK_MARK_SIZE, LOCK_MARK_SIZE});
    ViewParts::Panel(mark, LOCK_TINT).SetSprite(engine::SpriteLibrary::Load(LOCK_ICON));
    auto& markGroup = mark.AddComponent<engine::ui::CanvasGroup>();
    // Hidden through its alpha until the offer is locked, and transparent to presses so it never
    // covers the card beneath.
    markGroup.SetAlpha(0.0f);
    markGroup.SetBlocksRaycasts(false);
    shop.LockImages[static_cast<size_t>(index)] = markGroup;
    // Placed in the content and not in the slot, since it lies below the card: from 470 to 506
    // down, which leaves 10 before the foot at 516. The shop matches lock, mark and card by the
    // same index.
    shop.CardLockBtns[static_cast<size_t>(index)] = ViewParts::TextButton(
        content, "ShopLock" + number, engine::Localizer::Translate("Txt_GameUI_Shop_Lock"), TOP_LEFT,
        {centreX, -(CARDS_TOP + CARD_SIZE.y + 8.0f + LOCK_BUTTON_SIZE.y / 2.0f)}, LOCK_BUTTON_SIZE, ViewParts::NEUTRAL);
    return card;
}

void BuildHeader(engine::SceneObject& content, UIInGameShop& shop) {
    engine::SceneObject& title =
        FromTopLeft(content, "WaveText", {CARDS_LEFT + TITLE_SIZE.x / 2.0f, 32.0f}, TITLE_SIZE);
    shop.WaveText = ViewParts::Label(title, "WaveTextLabel", TITLE_FONT, engine::ui::TextAnchor::MIDDLE_LEFT);
    // Anchored to the right corner, so the counter stays 5 from that edge whatever the canvas's
    // width.
    engine::SceneObject& coins =
        ViewParts::Box(content, "HaveCoin", TOP_RIGHT, {-5.0f - COINS_SIZE.x / 2.0f, -42.0f}, COINS_SIZE);
    ViewParts::Panel(coins, STRIP);
    shop.HaveCoinText = CoinLine(coins, "HaveCoinText", COINS_FONT);
}

void BuildFoot(engine::SceneObject& content, UIInGameShop& shop) {
    // The foot's middle column starts past the strip of special waves: 10 + 300 + 20 = 330.
    const float left = CARDS_LEFT + ELITE_SIZE.x + 20.0f;
    engine::ui::Button& reroll = ViewParts::TextButton(
        content, "ShopReroll", "", TOP_LEFT, {left + REROLL_SIZE.x / 2.0f, -(FOOT_TOP + REROLL_SIZE.y / 2.0f)},
        REROLL_SIZE, ViewParts::CONFIRM);
    // The reroll and start buttons are bound to the shop here; the buy, lock and ad buttons are
    // only handed over.
    reroll.onClick.Add(shop, &UIInGameShop::RefreshPage);
    // The button is made with an empty label, which the shop fills through this reference.
    shop.RefreshCoinText = ButtonLabel(reroll);
    ButtonLabel(reroll).SetFontSize(BUTTON_FONT);
    engine::SceneObject& weapons = FromTopLeft(
        content, "WeaponNumber",
        {left + WEAPONS_SIZE.x / 2.0f, FOOT_TOP + REROLL_SIZE.y + 8.0f + WEAPONS_SIZE.y / 2.0f}, WEAPONS_SIZE);
    shop.WeaponNumberText = ViewParts::Label(weapons, "WeaponNumberText", SMALL_FONT);

    // The ad button begins 16 after the reroll button, at 330 + 240 + 16 = 586, and ends at 816.
    const float adLeft = left + REROLL_SIZE.x + 16.0f;
    engine::ui::Button& ad =
        ViewParts::TextButton(content, "ShopAdBuy", "", TOP_LEFT,
                              {adLeft + AD_SIZE.x / 2.0f, -(FOOT_TOP + AD_SIZE.y / 2.0f)}, AD_SIZE, AD_COLOR);
    shop.ADButton = ad;
    engine::SceneObject& adObject = ad.GetSceneObject();
    // The single centred label gives way to two lines, a title and an amount with its icon. In the
    // 96 high button the title covers 4 to 44 from the top and the amount 50 to 90, so they don't
    // meet.
    adObject.FindChild("Label")->SetActive(false);
    engine::SceneObject& adTitle =
        ViewParts::Box(adObject, "Title", {0.5f, 1.0f}, {0.0f, -24.0f}, {AD_SIZE.x - 12.0f, 40.0f});
    ViewParts::Label(adTitle, "TitleText", SMALL_FONT).SetText(engine::Localizer::Translate("Txt_GameUI_Shop_AdBuy"));
    engine::SceneObject& value = ViewParts::Box(adObject, "AsstestValue", {0.5f, 0.0f}, {0.0f, 26.0f}, {140.0f, 40.0f});
    shop.AsstestValue = CoinLine(value, "AsstestValueText", BUTTON_FONT);

    ViewParts::TextButton(content, "ShopStartOff", engine::Localizer::Translate("Txt_GameUI_Shop_StartOff"),
                          BOTTOM_RIGHT, {-5.0f - START_SIZE.x / 2.0f, 12.0f + START_SIZE.y / 2.0f}, START_SIZE,
                          ViewParts::CONFIRM)
        .onClick.Add(shop, &UIInGameShop::StartOff);
}

// The strip of coming special waves, placed where the shop's foot keeps room for it.
void BuildEliteContainer(engine::SceneObject& root) {
    // The root comes from a template and not from ViewParts::Box, so it sets its own anchors and
    // pivot. With the centre as pivot, the position below is the strip's middle.
    auto& rect = engine::ui::RectTransform::Of(root);
    rect.SetAnchors(TOP_LEFT, TOP_LEFT);
    rect.SetPivot(CENTRE);
    rect.SetSizeDelta(ELITE_SIZE);
    // Raised by 8 from the foot's top: it starts at 508, just 2 under the lock buttons, and ends
    // at 618.
    rect.SetAnchoredPosition({CARDS_LEFT + ELITE_SIZE.x / 2.0f, -(FOOT_TOP + ELITE_SIZE.y / 2.0f - 8.0f)});
    EliteContainerView::Build(root);
}

}  // namespace

void ShopView::Register(engine::TemplateRegistry& templates) {
    // Has to run before anything creates the strip by its path; Build only passes that path on.
    templates.Register(ELITE_CONTAINER, BuildEliteContainer);
}

UIInGameShop& ShopView::Build(engine::SceneObject& canvas) {
    engine::SceneObject& root = ViewParts::Fill(canvas, "Shop");
    // The component sits on the root and not on the content, so it stays active while the page is
    // hidden.
    auto& shop = root.AddComponent<UIInGameShop>();
    engine::SceneObject& content = ViewParts::Dimmed(root, "Content");
    // Filled in first, so the opaque backdrop lies behind the header, cards and foot.
    ViewParts::Panel(ViewParts::Fill(content, "Backdrop"), BACKDROP);
    shop.Content = content;
    shop.UIEliteContainer = ELITE_CONTAINER;
    BuildHeader(content, shop);
    for (int i = 0; i < UIInGameShop::OFFER_COUNT; ++i)
        shop.UICardBases[static_cast<size_t>(i)] = BuildOffer(content, shop, i);
    BuildFoot(content, shop);
    // Built beside the content and after it, so the purchase window is drawn over the shop and
    // isn't hidden along with it.
    shop.ADBuyUI = ADBuyView::Build(root, "ShopAdPurchase", "Txt_GameUI_ADBuy_Title");
    // Comes last: the page is complete but stays hidden until it is opened.
    content.SetActive(false);
    return shop;
}

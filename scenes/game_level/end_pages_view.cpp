/*
 * Builds the pause page and the finish page as object trees under the canvas and wires their
 * buttons to the page components. Both follow one pattern: a root that fills the canvas and
 * carries the component, and a dimmed content child that holds the title and the buttons. The
 * small helpers fix the placing, so a page names just a term, a slot and a colour. The component
 * gets its references to the content and the special button at the end.
 */
#include "scenes/game_level/end_pages_view.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/io/localizer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_level/card_views.h"
#include "scenes/game_level/we_chat_views.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"
#include "services/wechat/wx_report.h"
#include "ui/cards/ui_card_list.h"
#include "ui/cards/ui_card_tip.h"
#include "ui/pages/ui_game_finish.h"
#include "ui/pages/ui_menu_pause.h"

namespace {

using namespace anchors;

constexpr engine::Vector2 OWNED_CARDS_POSITION{60.0f, 10.0f};
constexpr engine::Vector2 ROW_BUTTON_SIZE{220.0f, 56.0f};
constexpr float ROW_BUTTON_Y = 55.0f;
constexpr float ROW_BUTTON_STEP = 250.0f;
constexpr engine::Vector2 TITLE_SIZE{1000.0f, 60.0f};
constexpr engine::Vector2 BUTTON_SIZE{240.0f, 60.0f};
constexpr engine::Vector2 PAUSE_BUTTON_SIZE{56.0f, 56.0f};
constexpr float BUTTON_STEP = 80.0f;
// The finish page's stats sit on the left: its buttons take the right.
constexpr float FINISH_BUTTONS_X = 260.0f;

engine::ui::Text& Title(engine::SceneObject& content) {
    engine::SceneObject& box = ViewParts::Box(content, "Title", TOP, {0.0f, -130.0f}, TITLE_SIZE);
    engine::ui::Text& title = ViewParts::Label(box, "TitleText", 30);
    title.SetBold(true);
    return title;
}

// The pause page's buttons in a row along the bottom, under the owned cards and the stats.
engine::ui::Button& RowButton(engine::SceneObject& content, std::string name, const char* term, int column,
                              engine::Color color, UISoundKind sound = UISoundKind::Click) {
    // Column 1 is the middle: columns 0, 1 and 2 give x = -250, 0 and 250. Buttons 220 wide on a
    // step of 250 leave gaps of 30.
    return ViewParts::TextButton(content, std::move(name), engine::Localizer::Translate(term), BOTTOM,
                                 {ROW_BUTTON_STEP * static_cast<float>(column - 1), ROW_BUTTON_Y}, ROW_BUTTON_SIZE,
                                 color, {}, sound);
}

engine::ui::Button& ColumnButton(engine::SceneObject& content, std::string name, const char* term, float x, int row,
                                 engine::Color color, UISoundKind sound = UISoundKind::Click) {
    // Rows count downwards from one step above the centre: rows 0, 1 and 2 give y = 80, 0 and -80.
    // With a height of 60 the gaps are 20.
    return ViewParts::TextButton(content, std::move(name), engine::Localizer::Translate(term), CENTRE,
                                 {x, BUTTON_STEP - BUTTON_STEP * static_cast<float>(row)}, BUTTON_SIZE, color, {},
                                 sound);
}

// The cards the player holds, on the left of the pause page, beside the stats on the right. A pressed tile opens
// its card; a weapon's card can be recycled or merged there.
void BuildOwnedCards(engine::SceneObject& content) {
    // The list and the tip page come from templates, so either may be absent. Without the list
    // nothing more is built, and the pause page simply has no owned cards.
    engine::SceneObject* list = engine::Instantiate(CardViews::CARD_LIST, &content.GetTransform());
    if (list == nullptr) return;
    auto& rect = engine::ui::RectTransform::Of(*list);
    rect.SetAnchors(LEFT, LEFT);
    rect.SetPivot(LEFT);
    rect.SetAnchoredPosition(OWNED_CARDS_POSITION);
    engine::SceneObject* tipPage = engine::Instantiate(CardViews::TIP_PAGE, &content.GetTransform());
    UICardList* cards = list->GetComponent<UICardList>();
    UICardTip* tip = tipPage ? tipPage->GetComponent<UICardTip>() : nullptr;
    // The list is linked to the tip when both components were found. Otherwise the objects made so
    // far stay on the page without the link.
    if (cards == nullptr || tip == nullptr) return;
    // The list gets the tip page as a whole and, separately, its weapon card part as the item
    // menu.
    cards->CardTipPage = *tip;
    cards->ItemMenu = tip->weaponCard;
}

}  // namespace

UIMenuPause& EndPagesView::BuildPause(engine::SceneObject& canvas) {
    engine::SceneObject& root = ViewParts::Fill(canvas, "MenuPause");
    auto& page = root.AddComponent<UIMenuPause>();
    // The pause button is a child of the root and not of the content, so the content can be hidden
    // while the button stays on the screen.
    engine::ui::Button& pause = ViewParts::TextButton(root, "BtnPause", "II", TOP_RIGHT, {-48.0f, -48.0f},
                                                      PAUSE_BUTTON_SIZE, ViewParts::NEUTRAL);
    // The lambda keeps the page by reference, and the page is also given as the listener's owner.
    // GamePause takes a flag, hence a lambda here and for resuming, where the other buttons bind a
    // method directly.
    pause.onClick.Add(page, [&page] { page.GamePause(true); });
    engine::SceneObject& content = ViewParts::Dimmed(root, "Content");
    page.TitleText = Title(content);
    BuildOwnedCards(content);
    RowButton(content, "PauseResume", "Txt_GameUI_Resume", 0, ViewParts::CONFIRM, UISoundKind::Close)
        .onClick.Add(page, [&page] { page.GamePause(false); });
    RowButton(content, "PauseNewGame", "Txt_GameUI_NewGame", 1, ViewParts::NEUTRAL)
        .onClick.Add(page, &UIMenuPause::NewGame);
    RowButton(content, "PauseMenu", "Txt_GameUI_BackMenu", 2, ViewParts::CANCEL)
        .onClick.Add(page, &UIMenuPause::BackMenu);
    // Content and BtnPause are handed over as two separate objects, so the page can switch one
    // without the other.
    page.Content = content;
    page.BtnPause = pause.GetSceneObject();
    return page;
}

UIGameFinish& EndPagesView::BuildFinish(engine::SceneObject& canvas) {
    engine::SceneObject& root = ViewParts::Fill(canvas, "GameFinish");
    auto& page = root.AddComponent<UIGameFinish>();
    engine::SceneObject& content = ViewParts::Dimmed(root, "Content");
    page.TitleText = Title(content);
    ColumnButton(content, "FinishNewGame", "Txt_GameUI_NewGame", FINISH_BUTTONS_X, 0, ViewParts::CONFIRM)
        .onClick.Add(page, &UIGameFinish::NewGame);
    // Kept in a variable, unlike its neighbours, because the page also needs the button's object
    // as BtnReTry.
    engine::ui::Button& retry =
        ColumnButton(content, "FinishRetry", "Txt_GameUI_Retry", FINISH_BUTTONS_X, 1, ViewParts::NEUTRAL);
    retry.onClick.Add(page, &UIGameFinish::ReTry);
    ColumnButton(content, "FinishMenu", "Txt_GameUI_BackMenu", FINISH_BUTTONS_X, 2, ViewParts::CANCEL)
        .onClick.Add(page, &UIGameFinish::BackMenu);
    // The report goes under the content, so it is shown and hidden together with the title and the
    // buttons.
    page.WXReport = WeChatViews::BuildReport(content);
    page.Content = content;
    page.BtnReTry = retry.GetSceneObject();
    return page;
}

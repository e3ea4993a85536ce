/*
 * Builds the selection page under one canvas and fills the fields of `UIChoicePage` with the parts
 * the page works on. `SelectScene::Build` goes from back to front: backdrop, top row, grid, step
 * cards, the row under them, the lobby, and last the overlays, which must cover the rest. The
 * helpers each make one region and either write its parts into the page or return them for `Build`
 * to assign. Regions are measured from the page's upper-left corner, and `FromTopLeft` turns them
 * into anchored centres. The cards, the notice, the dialog's content and the loading page are left
 * inactive.
 */
#include "scenes/select/select_scene.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/io/localizer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/game_level/card_views.h"
#include "scenes/select/lobby_view.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"
#include "ui/cards/ui_card_base.h"
#include "ui/cards/ui_item_base.h"
#include "ui/menus/mix_mode_tips.h"
#include "ui/menus/ui_choice_page.h"

namespace {

using engine::Vector2;

using namespace anchors;

constexpr engine::Color BACKDROP{0.07f, 0.07f, 0.09f, 1.0f};
constexpr engine::Color RECORD_MASK{0.15f, 0.15f, 0.18f, 1.0f};
constexpr engine::Color MARKER{0.42f, 0.3f, 0.55f, 0.9f};
constexpr engine::Color LOADING{0.04f, 0.04f, 0.05f, 1.0f};

// The page's regions on the reference screen, from its upper-left corner: a top row of buttons, title and
// toggles; the grid; the step cards in a row with the lobby's place on the right; a row under the cards.
constexpr float MARGIN = 20.0f;
// The buttons cover 10 to 58 from the top, which leaves 8 before the grid at 66.
constexpr float TOP_ROW = 10.0f;
constexpr Vector2 TOP_BUTTON{120.0f, 48.0f};
constexpr Vector2 TITLE{520.0f, 48.0f};
// The two buttons end at 270, so the title runs from 300 to 820 and the toggles follow at 842.
constexpr float TITLE_LEFT = 300.0f;
constexpr Vector2 TOGGLE{136.0f, 40.0f};
constexpr float TOGGLES_LEFT = 842.0f;
constexpr float GRID_TOP = 66.0f;
constexpr int GRID_COLUMNS = 14;
constexpr Vector2 TILE{64.0f, 64.0f};
constexpr float TILE_SPACING = 6.0f;
// The two grid rows end at 66 + 134 = 200, so the cards start 12 below them and end at 542, 10
// above the row under the cards.
constexpr float CARDS_TOP = 212.0f;
// Used only to work out a card's centre; the card keeps the size its template gives it, so the two
// have to agree.
constexpr Vector2 CARD{250.0f, 330.0f};
// A card's width plus a gap of 20. The three cards start at 20, 290 and 560, and the last ends at
// 810, before the lobby's place at 826.
constexpr float CARD_STEP = 270.0f;
constexpr float UNDER_CARDS_TOP = 552.0f;
constexpr Vector2 RECORD{250.0f, 76.0f};
constexpr Vector2 RECORD_CAPTION{92.0f, 30.0f};
constexpr Vector2 RECORD_VALUE{136.0f, 30.0f};
constexpr Vector2 REWARD_AD{250.0f, 44.0f};
constexpr float PROGRESS_WIDTH = 64.0f;
// The same size as `LobbyView::PANEL_WIDTH` by `PANEL_HEIGHT`. The lobby panel is centred in this
// place, so a change to only one of them would shift its edges away from the layout.
constexpr Vector2 PLAYER_INFO_SIZE{300.0f, 360.0f};
constexpr float PLAYER_INFO_LEFT = 826.0f;
constexpr float PLAYER_INFO_TOP = 200.0f;
constexpr Vector2 NOTICE{560.0f, 240.0f};
constexpr Vector2 DIALOG{600.0f, 330.0f};
constexpr Vector2 DIALOG_LINE{540.0f, 40.0f};
constexpr Vector2 DIALOG_BUTTON{170.0f, 56.0f};

// Looks the term up once, while the scene is being built; the result is a plain string with no
// link back to the term.
std::string Term(const char* term) {
    return engine::Localizer::Translate(term);
}

// Where a box whose upper-left corner is `left`, `top` from the parent's upper-left corner has its centre.
Vector2 FromTopLeft(float left, float top, Vector2 size) {
    // The y is negated because anchored positions grow upwards. A 120 × 48 button at 20, 10 gets
    // the centre {80, -34}.
    return {left + size.x / 2.0f, -(top + size.y / 2.0f)};
}

// The anchor is the upper-left corner, which is what `FromTopLeft` assumes; with another anchor
// the same numbers would land elsewhere.
engine::SceneObject& Place(engine::SceneObject& parent, std::string name, float left, float top, Vector2 size) {
    return ViewParts::Box(parent, std::move(name), TOP_LEFT, FromTopLeft(left, top, size), size);
}

engine::ui::Button& TopButton(engine::SceneObject& page, std::string name, const char* term, float left,
                              engine::Color color) {
    return ViewParts::TextButton(page, std::move(name), Term(term), TOP_LEFT, FromTopLeft(left, TOP_ROW, TOP_BUTTON),
                                 TOP_BUTTON, color);
}

// A check box with its label beside it; the whole row takes the click.
engine::ui::Toggle& LabelledToggle(engine::SceneObject& page, std::string name, const char* term, float left) {
    // The extra 4 centres the 40-high row on the 48-high buttons: both have their middle 34 below
    // the top.
    engine::SceneObject& row = Place(page, std::move(name), left, TOP_ROW + 4.0f, TOGGLE);
    // Fully transparent, but it gives the row a graphic that receives clicks, so the space around
    // the box and label works too.
    ViewParts::Panel(row, {0.0f, 0.0f, 0.0f, 0.0f}).SetRaycastTarget(true);
    auto& toggle = row.AddComponent<engine::ui::Toggle>();
    // The box covers 2 to 30 from the row's left edge, and the label starts at 38.
    engine::SceneObject& box = ViewParts::Box(row, "Box", {0.0f, 0.5f}, {16.0f, 0.0f}, {28.0f, 28.0f});
    toggle.SetTargetGraphic(ViewParts::Panel(box, ViewParts::NEUTRAL));
    engine::SceneObject& mark = ViewParts::Box(box, "Checkmark", CENTRE, {}, {18.0f, 18.0f});
    toggle.SetCheckMark(ViewParts::Panel(mark, ViewParts::CONFIRM));
    engine::SceneObject& label = ViewParts::Box(row, "Label", {0.0f, 0.5f}, {88.0f, 0.0f}, {100.0f, 36.0f});
    ViewParts::Label(label, "Text", 18, engine::ui::TextAnchor::MIDDLE_LEFT).SetText(Term(term));
    return toggle;
}

// The random tile leads the grid: a tile of the same template showing "?" instead of a card.
UIItemBase* BuildGrid(engine::SceneObject& page, UIChoicePage& choice) {
    // The last column has no spacing after it: 14 × 70 - 6 = 974, so the grid ends at 994. The
    // height is worked out in the same way for two rows, 134.
    const float width = static_cast<float>(GRID_COLUMNS) * (TILE.x + TILE_SPACING) - TILE_SPACING;
    engine::SceneObject& grid = Place(page, "ItemParent", MARGIN, GRID_TOP, {width, 2.0f * TILE.y + TILE_SPACING});
    auto& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
    layout.SetCellSize(TILE);
    layout.SetSpacing({TILE_SPACING, TILE_SPACING});
    layout.SetConstraint(engine::ui::GridConstraint::FIXED_COLUMN_COUNT, GRID_COLUMNS);
    // Set before the tile is made, so the page has its grid and template path even when the random
    // tile can't be built and the function returns null.
    choice.ItemParent = grid;
    choice.TileTemplate = CardViews::TILE;
    engine::SceneObject* random = engine::Instantiate(CardViews::TILE, &grid.GetTransform());
    if (random == nullptr) return nullptr;
    random->SetName("ChoiceRandom");
    // The tile comes from the shared template, so its icon is switched off on this copy only, and
    // the mark is added in its place.
    if (engine::SceneObject* icon = random->FindChild("Icon")) icon->SetActive(false);
    ViewParts::Label(*random, "Mark", 36).SetText("?");
    UIItemBase* tile = random->GetComponent<UIItemBase>();
    if (tile != nullptr) {
        // The colours are changed in a local copy, so they take effect only once the whole block
        // is set back; the other states keep the template's colours.
        engine::ui::Selectable::ColorBlock colors = tile->Colors();
        colors.normal = ViewParts::NEUTRAL;
        tile->SetColors(colors);
    }
    return tile;
}

// One step's big card, hidden until a tile shows a card on it; its select button is named for the step.
UICardBase* BuildStepCard(engine::SceneObject& page, int column, const char* selectName) {
    // Returns null when the template gives no object. An object without a `UICardBase` also yields
    // null, but is still placed and hidden.
    engine::SceneObject* object = engine::Instantiate(CardViews::CARD, &page.GetTransform());
    if (object == nullptr) return nullptr;
    auto& rect = engine::ui::RectTransform::Of(*object);
    // Both anchors are set to one point because the position below is measured from the page's
    // upper-left corner, whatever anchors the template has. Column 2 starts at 560 and gets the
    // centre {685, -377}.
    rect.SetAnchors(TOP_LEFT, TOP_LEFT);
    rect.SetAnchoredPosition(FromTopLeft(MARGIN + CARD_STEP * static_cast<float>(column), CARDS_TOP, CARD));
    UICardBase* card = object->GetComponent<UICardBase>();
    if (card != nullptr) {
        // The three cards share one template, so without this their buttons would all carry the
        // same name.
        if (engine::ui::Button* select = card->SelectBtn.Get()) select->GetSceneObject().SetName(selectName);
    }
    object->SetActive(false);
    return card;
}

// One captioned line of the record card, `y` from the middle; the value's text is the page's.
engine::ui::Text& RecordLine(engine::SceneObject& mask, std::string name, const char* caption, float y) {
    // The caption covers -116 to -24 from the middle and the value -20 to 116, which leaves 4
    // between them. `name` is moved only into the second box, after its suffixed copy has been
    // made.
    engine::SceneObject& captionBox = ViewParts::Box(mask, name + "Caption", CENTRE, {-70.0f, y}, RECORD_CAPTION);
    ViewParts::Label(captionBox, "Text", 16, engine::ui::TextAnchor::MIDDLE_LEFT).SetText(Term(caption));
    engine::SceneObject& valueBox = ViewParts::Box(mask, std::move(name), CENTRE, {48.0f, y}, RECORD_VALUE);
    return ViewParts::Label(valueBox, "Text", 18, engine::ui::TextAnchor::MIDDLE_LEFT);
}

// The best results of the character on display: its best difficulty won and its best endless wave.
UICardBase& BuildRecordCard(engine::SceneObject& page) {
    engine::SceneObject& root = Place(page, "RecordCard", MARGIN, UNDER_CARDS_TOP, RECORD);
    // Reuses the card component of the step cards for a small card with two lines, whose value
    // texts become `InforText` and `CardTipContent`.
    auto& card = root.AddComponent<UICardBase>();
    card.BackgroundImage = ViewParts::Panel(root, ViewParts::PANEL);
    // Smaller by 6 each way, so the root's panel shows as a border 3 wide. At 16 above and below
    // the middle, the two 30-high lines stay 2 apart.
    engine::SceneObject& mask = ViewParts::Box(root, "Mask", CENTRE, {}, RECORD - Vector2{6.0f, 6.0f});
    card.MaskImage = ViewParts::Panel(mask, RECORD_MASK);
    card.InforText = RecordLine(mask, "InforText", "Txt_GameUI_Record_Best", 16.0f);
    card.CardTipContent = RecordLine(mask, "CardTipContent", "Txt_GameUI_Record_Endless", -16.0f);
    root.SetActive(false);
    return card;
}

// The reward-ad button, with the ad progress at its right end so both hide together.
void BuildRewardAd(engine::SceneObject& page, UIChoicePage& choice) {
    engine::ui::Button& button = ViewParts::TextButton(
        page, "CharacterRewardAD", Term("Txt_GameUI_UnlockByAd"), TOP_LEFT,
        FromTopLeft(MARGIN + CARD_STEP, UNDER_CARDS_TOP, REWARD_AD), REWARD_AD, ViewParts::CONFIRM);
    engine::SceneObject& object = button.GetSceneObject();
    if (engine::SceneObject* label = object.FindChild("Label")) {
        auto& rect = engine::ui::RectTransform::Of(*label);
        // The label fills the button, so a negative size delta narrows it by 64. Moving it left by
        // half of that keeps its left edge in place and frees the right end for the progress: 186
        // of the 250 remain.
        rect.SetSizeDelta({-PROGRESS_WIDTH, 0.0f});
        rect.SetAnchoredPosition({-PROGRESS_WIDTH / 2.0f, 0.0f});
    }
    engine::SceneObject& progress =
        ViewParts::Box(object, "LockProgress", RIGHT, {-PROGRESS_WIDTH / 2.0f, 0.0f}, {PROGRESS_WIDTH, REWARD_AD.y});
    choice.LockProgressTxt = ViewParts::Label(progress, "LockProgressTxt", 18);
    choice.CharacterRewardADBtn = button;
    object.SetActive(false);
}

void BuildOpenMixNotice(engine::SceneObject& page, UIChoicePage& choice) {
    engine::SceneObject& notice = ViewParts::Dimmed(page, "OpenMixTips");
    engine::SceneObject& panel = ViewParts::Box(notice, "Panel", CENTRE, {}, NOTICE);
    ViewParts::Panel(panel, ViewParts::PANEL);
    engine::SceneObject& line = ViewParts::Box(panel, "Text", CENTRE, {0.0f, 40.0f}, {500.0f, 110.0f});
    // No text is set here; the page gets the label and supplies the words.
    choice.TxtOpenMixTips = ViewParts::Label(line, "TxtOpenMixTips", 24);
    ViewParts::TextButton(panel, "OpenMixTipsClose", Term("Txt_GameUI_Close"), CENTRE, {0.0f, -70.0f}, DIALOG_BUTTON,
                          ViewParts::NEUTRAL, {}, UISoundKind::Close)
        .onClick.Add(choice, &UIChoicePage::OnClickCloseMixModeTips);
    // The page gets the dimmed root rather than the panel, so one switch shows or hides the dimmer
    // together with the notice.
    choice.OpenMixTips = notice;
    notice.SetActive(false);
}

engine::ui::Text& DialogLine(engine::SceneObject& panel, std::string name, float y, int fontSize) {
    // `name` is passed as a copy here because the label's name is still to be made from it.
    engine::SceneObject& box = ViewParts::Box(panel, name, CENTRE, {0.0f, y}, DIALOG_LINE);
    return ViewParts::Label(box, std::move(name) + "Text", fontSize);
}

void BuildTicketDialog(engine::SceneObject& page, UIChoicePage& choice) {
    engine::SceneObject& root = ViewParts::Fill(page, "MixModeTips");
    // The dialog component sits on a root that stays active, while only `Content` below it is
    // switched. On `Content` itself it would be deactivated together with the look.
    auto& dialog = root.AddComponent<MixModeTips>();
    engine::SceneObject& content = ViewParts::Dimmed(root, "Content");
    engine::SceneObject& panel = ViewParts::Box(content, "Panel", CENTRE, {}, DIALOG);
    ViewParts::Panel(panel, ViewParts::PANEL);
    DialogLine(panel, "Title", 125.0f, 28).SetText(Term("Txt_GameUI_MixTickets_Title"));
    DialogLine(panel, "Held", 70.0f, 20).SetText(Term("Txt_GameUI_MixTickets_Held"));
    dialog.TxtTicketsNum = DialogLine(panel, "TxtTicketsNum", 32.0f, 30);
    DialogLine(panel, "Ads", -12.0f, 20).SetText(Term("Txt_GameUI_MixTickets_Ads"));
    dialog.TxtTicketsAdNum = DialogLine(panel, "TxtTicketsAdNum", -48.0f, 24);
    const float buttonY = -120.0f;
    // A button's width plus a gap of 16, so the three centres lie at -186, 0 and 186. The outer
    // edges reach 271 to each side, within the 300 that half the dialog offers.
    const float buttonStep = DIALOG_BUTTON.x + 16.0f;
    ViewParts::TextButton(panel, "MixTipsBack", Term("Txt_GameUI_Back"), CENTRE, {-buttonStep, buttonY}, DIALOG_BUTTON,
                          ViewParts::CANCEL, {}, UISoundKind::Close)
        .onClick.Add(dialog, &MixModeTips::OnClickBack);
    ViewParts::TextButton(panel, "MixTipsAd", Term("Txt_GameUI_ADBuy_Watch"), CENTRE, {0.0f, buttonY}, DIALOG_BUTTON,
                          ViewParts::NEUTRAL)
        .onClick.Add(dialog, &MixModeTips::OnClickAd);
    ViewParts::TextButton(panel, "MixTipsEnter", Term("Txt_GameUI_MixTickets_Enter"), CENTRE, {buttonStep, buttonY},
                          DIALOG_BUTTON, ViewParts::CONFIRM)
        .onClick.Add(dialog, &MixModeTips::OnClickEnterGame);
    dialog.Content = content;
    content.SetActive(false);
    choice.MixModeTips = dialog;
}

void BuildLoadPage(engine::SceneObject& page, UIChoicePage& choice) {
    engine::SceneObject& load = ViewParts::Fill(page, "LoadPage");
    // An opaque cover that also takes clicks; without the raycast target, the buttons under it
    // could still be pressed while loading.
    ViewParts::Panel(load, LOADING).SetRaycastTarget(true);
    ViewParts::Label(load, "Text", 32).SetText(Term("Txt_GameUI_Loading"));
    choice.LoadPage = load;
    load.SetActive(false);
}

}  // namespace

void SelectScene::Build(engine::Scene& scene) {
    engine::SceneObject& canvas = scene.CreateObject("SelectCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    ViewParts::Panel(ViewParts::Fill(canvas, "Backdrop"), BACKDROP);
    engine::SceneObject& page = ViewParts::Fill(canvas, "UIChoicePage");
    auto& choice = page.AddComponent<UIChoicePage>();

    TopButton(page, "ChoiceMenu", "Txt_GameUI_BackMenu", MARGIN, ViewParts::CANCEL)
        .onClick.Add(choice, &UIChoicePage::BackMenu);
    // No click handler is added here, unlike the menu button above: the page holds this button in
    // `BackBtn`.
    choice.BackBtn =
        TopButton(page, "ChoiceBack", "Txt_GameUI_Back", MARGIN + TOP_BUTTON.x + 10.0f, ViewParts::NEUTRAL);
    engine::ui::Text& title = ViewParts::Label(Place(page, "Title", TITLE_LEFT, TOP_ROW, TITLE), "TitleText", 30);
    title.SetBold(true);
    choice.Title = title;
    choice.EndLessToggle = LabelledToggle(page, "EndLessToggle", "Txt_GameUI_Endless", TOGGLES_LEFT);
    // Starts at 842 + 136 + 10 = 988 and ends at 1124, close to the lobby's right edge at 1126.
    choice.MixToggle = LabelledToggle(page, "MixToggle", "Txt_GameUI_MixMode", TOGGLES_LEFT + TOGGLE.x + 10.0f);

    // The random tile serves as the page's `ItemTemplate` too. This and the three step cards may
    // be null when a template can't be built, so readers of these fields have to allow for that.
    choice.ItemTemplate = BuildGrid(page, choice);
    choice.CharacterCard = BuildStepCard(page, 0, "CharacterCardSelect");
    choice.WeaponCard = BuildStepCard(page, 1, "WeaponCardSelect");
    choice.DifficultCard = BuildStepCard(page, 2, "DifficultCardSelect");
    choice.RecordCard = BuildRecordCard(page);
    BuildRewardAd(page, choice);
    // Takes the third column of the row under the cards, 560 to 810, beside the record card and
    // the ad button. It is left active here, unlike those two.
    engine::SceneObject& mixTips = Place(page, "MixTips", MARGIN + 2.0f * CARD_STEP, UNDER_CARDS_TOP, REWARD_AD);
    ViewParts::Panel(mixTips, MARKER);
    ViewParts::Label(mixTips, "Text", 18).SetText(Term("Txt_GameUI_MixTips"));
    choice.MixTips = mixTips;
    // The page reaches the staged lobby beside it through its port.
    LobbyView::Build(Place(page, PLAYER_INFO, PLAYER_INFO_LEFT, PLAYER_INFO_TOP, PLAYER_INFO_SIZE));

    // These come after everything else on the page so that they lie over it; the loading page is
    // last and covers the notice and the dialog as well.
    BuildOpenMixNotice(page, choice);
    BuildTicketDialog(page, choice);
    BuildLoadPage(page, choice);
}

/*
 * Builds the level-up page from shared view parts and fills the fields of one UILevelUP component
 * with what it made. The dimmed content holds a box part and a level part, each in its own canvas
 * group, which lets one be shown without the other; the pending marks sit in a third group outside
 * that content. Card and FirstMark instantiate templates by name, so those must be registered
 * before Build runs. A card or mark that can't be made leaves its place on the page empty while
 * the rest is still built.
 */
#include "scenes/game_level/level_up_view.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/io/localizer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_level/card_views.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"
#include "ui/cards/ui_card_base.h"
#include "ui/pages/ui_level_up.h"

namespace {

using engine::Vector2;

using namespace anchors;

constexpr Vector2 TITLE_SIZE{700.0f, 50.0f};
constexpr Vector2 TITLE_POSITION{0.0f, 285.0f};
constexpr int TITLE_FONT = 32;
constexpr float CARD_HEIGHT = 330.0f;
// Low enough that the HUD's pending marks above stay clear of the cards.
constexpr float CARD_Y = -5.0f;
constexpr float BUTTON_HEIGHT = 40.0f;
// Counted downwards from the card: -5 - 165 - 12 - 20 puts the first button's centre at -202,
// which leaves a gap of 12 under the card.
constexpr float FIRST_BUTTON_Y = CARD_Y - CARD_HEIGHT / 2.0f - 12.0f - BUTTON_HEIGHT / 2.0f;
constexpr float SECOND_BUTTON_Y = FIRST_BUTTON_Y - BUTTON_HEIGHT - 10.0f;
// The box card stands left of the centre, clear of the stats panel placed 200 right of it.
constexpr Vector2 BOX_CARD_SIZE{250.0f, CARD_HEIGHT};
constexpr float BOX_CARD_X = -150.0f;
// Four cards left of the stats panel at the right edge (260 wide, 5 in): narrower than the box card.
constexpr int LEVEL_CARDS = 4;
constexpr Vector2 LEVEL_CARD_SIZE{200.0f, CARD_HEIGHT};
constexpr float LEVEL_CARD_STEP = LEVEL_CARD_SIZE.x + 14.0f;
// The cards' centres fall at -454, -240, -26 and 188. The last card ends at 288, short of the
// stats panel's left edge at 568 - 5 - 260 = 303.
constexpr float FIRST_LEVEL_CARD_X = -454.0f;
constexpr Vector2 SELECT_SIZE{180.0f, BUTTON_HEIGHT};
constexpr Vector2 REROLL_SIZE{260.0f, 44.0f};
constexpr float REROLL_Y = FIRST_BUTTON_Y - BUTTON_HEIGHT - 26.0f;
// In a narrow card the name and type go under the portrait, where the whole width is free.
constexpr float CARD_INSET = 12.0f;
constexpr float PORTRAIT_FOOT = CARD_INSET + 64.0f;
constexpr float NAME_HEIGHT = 26.0f;
constexpr float TYPE_HEIGHT = 22.0f;
// 76 + 6 + 26 + 22 + 8 = 138: the description starts below the portrait, the name and the type,
// and moves along when one of those heights changes.
constexpr float NARROW_TEXT_TOP = PORTRAIT_FOOT + 6.0f + NAME_HEIGHT + TYPE_HEIGHT + 8.0f;
// Halfway between the first and last centres, -454 + 214 * 1.5 = -133, so the reroll button is
// centred under the cards and not on the screen.
constexpr float LEVEL_ROW_CENTRE_X = FIRST_LEVEL_CARD_X + LEVEL_CARD_STEP * (LEVEL_CARDS - 1) / 2.0f;
// The marks sit right of the HUD's materials and bonus rows, under its health and level bars.
constexpr Vector2 MARK_SIZE{24.0f, 24.0f};
// Nine marks of 24 with gaps of 4 take 248 and fit; a tenth would need 276.
constexpr Vector2 MARK_ROW_SIZE{260.0f, 28.0f};
constexpr Vector2 LEVEL_UP_MARKS_POSITION{154.0f + MARK_ROW_SIZE.x / 2.0f, -104.0f};
constexpr Vector2 BOX_MARKS_POSITION{LEVEL_UP_MARKS_POSITION.x, -142.0f};
constexpr engine::Color MARK_COLOR{1.0f, 0.85f, 0.3f, 1.0f};

void Title(engine::SceneObject& part, std::string_view term) {
    engine::SceneObject& box = ViewParts::Box(part, "Title", CENTRE, TITLE_POSITION, TITLE_SIZE);
    engine::ui::Text& title = ViewParts::Label(box, "Text", TITLE_FONT);
    title.SetBold(true);
    title.SetText(engine::Localizer::Translate(term));
}

engine::ui::CanvasGroup& Part(engine::SceneObject& content, std::string name, std::string_view title) {
    engine::SceneObject& part = ViewParts::Fill(content, std::move(name));
    Title(part, title);
    return part.AddComponent<engine::ui::CanvasGroup>();
}

/// A big card `size` large at `position`, without its own select button and price line: the page's buttons
/// below it stand for them.
UICardBase* Card(engine::SceneObject& part, std::string name, Vector2 position, Vector2 size) {
    engine::SceneObject& slot = ViewParts::Box(part, std::move(name), CENTRE, position, size);
    engine::SceneObject* object = engine::Instantiate(CardViews::CARD, &slot.GetTransform());
    // A missing template and a template without a UICardBase end the same way: an error is logged
    // and null returned, which callers must allow for.
    UICardBase* card = object ? object->GetComponent<UICardBase>() : nullptr;
    if (card == nullptr) {
        engine::Log::Error("level-up page: no card view '{}'", CardViews::CARD);
        return nullptr;
    }
    // The instance is given the slot's size, so that one template serves both the 250 wide box
    // card and the 200 wide level cards.
    engine::ui::RectTransform::Of(*object).SetSizeDelta(size);
    for (engine::ui::Button* own : {card->SelectBtn.Get(), card->CardTip.Get()})
        if (own) own->GetSceneObject().SetActive(false);
    return card;
}

void PlaceRow(engine::ui::Text* text, float top, float height) {
    if (text == nullptr) return;
    auto& rect = engine::ui::RectTransform::Of(text->GetSceneObject());
    // A negative width is an inset for anchors that stretch across the parent: -24 in a card 200
    // wide leaves 176. The y below is negated because `top` counts downwards.
    rect.SetSizeDelta({-2.0f * CARD_INSET, height});
    rect.SetAnchoredPosition({0.0f, -top});
}

void StackNameUnderPortrait(UICardBase& card) {
    PlaceRow(card.ItemName.Get(), PORTRAIT_FOOT + 6.0f, NAME_HEIGHT);
    PlaceRow(card.ItemType.Get(), PORTRAIT_FOOT + 6.0f + NAME_HEIGHT, TYPE_HEIGHT);
    PlaceRow(card.InforText.Get(), NARROW_TEXT_TOP, CARD_HEIGHT - NARROW_TEXT_TOP - 2.0f * CARD_INSET);
}

/// A button that clicks the select of `card`, as the card's own button would.
engine::ui::Button& SelectButton(engine::SceneObject& part, std::string name, std::string_view term, Vector2 position,
                                 Vector2 size, UICardBase* card) {
    // The click handler holds a Ref and asks it for the card at each click, instead of keeping a
    // raw pointer that could outlive the card. Without a card the click does nothing.
    const engine::Ref<UICardBase> shown = card;
    return ViewParts::TextButton(part, std::move(name), engine::Localizer::Translate(term), CENTRE, position, size,
                                 ViewParts::CONFIRM, [shown] {
                                     if (UICardBase* widget = shown.Get()) widget->OnSelectClicked();
                                 });
}

engine::ui::Text* LabelOf(engine::ui::Button& button) {
    // Relies on the text button naming its caption object "Label"; if that child is not found, the
    // caller leaves its text field unset.
    engine::SceneObject* label = button.GetSceneObject().FindChild("Label");
    return label ? label->GetComponent<engine::ui::Text>() : nullptr;
}

void BuildBoxPart(engine::SceneObject& content, UILevelUP& page) {
    engine::ui::CanvasGroup& group = Part(content, "BoxCanvas", "Txt_GameUI_Box_Title");
    page.BoxCanvas = group;
    engine::SceneObject& part = group.GetSceneObject();
    UICardBase* card = Card(part, "BoxCard", {BOX_CARD_X, CARD_Y}, BOX_CARD_SIZE);
    page.BoxCard = card;
    const Vector2 buttonSize{BOX_CARD_SIZE.x, BUTTON_HEIGHT};
    SelectButton(part, LevelUpView::TAKE_BUTTON, "Txt_GameUI_Take", {BOX_CARD_X, FIRST_BUTTON_Y}, buttonSize, card);
    // Made with an empty caption and no click handler: the page receives the button and its text,
    // so both are left to it.
    engine::ui::Button& recycle = ViewParts::TextButton(part, LevelUpView::RECYCLE_BUTTON, "", CENTRE,
                                                        {BOX_CARD_X, SECOND_BUTTON_Y}, buttonSize, ViewParts::CANCEL);
    page.SellButton = recycle;
    if (engine::ui::Text* label = LabelOf(recycle)) page.SellText = *label;
}

void BuildLevelPart(engine::SceneObject& content, UILevelUP& page) {
    engine::ui::CanvasGroup& group = Part(content, "LevelCanvas", "Txt_GameUI_LevelUp_Title");
    page.LevelCanvas = group;
    engine::SceneObject& part = group.GetSceneObject();
    for (int i = 0; i < LEVEL_CARDS; ++i) {
        const float x = FIRST_LEVEL_CARD_X + LEVEL_CARD_STEP * static_cast<float>(i);
        const std::string index = std::to_string(i);
        UICardBase* card = Card(part, "LevelCard" + index, {x, CARD_Y}, LEVEL_CARD_SIZE);
        if (card) StackNameUnderPortrait(*card);
        // A card that failed is stored as null in its own slot, so the other cards keep their
        // index and stay matched to their buttons.
        page.LevelCards[static_cast<size_t>(i)] = card;
        SelectButton(part, LevelUpView::CARD_BUTTON + index, "Txt_GameUI_Select", {x, FIRST_BUTTON_Y}, SELECT_SIZE,
                     card);
    }
    engine::ui::Button& reroll = ViewParts::TextButton(part, LevelUpView::REROLL_BUTTON, "", CENTRE,
                                                       {LEVEL_ROW_CENTRE_X, REROLL_Y}, REROLL_SIZE, ViewParts::NEUTRAL);
    page.RefeshBtn = reroll;
    if (engine::ui::Text* label = LabelOf(reroll)) page.RefreshCoinsTxt = *label;
}

engine::SceneObject& MarkRow(engine::SceneObject& tips, std::string name, Vector2 position) {
    engine::SceneObject& row = ViewParts::Box(tips, std::move(name), TOP_LEFT, position, MARK_ROW_SIZE);
    auto& layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(4.0f);
    layout.SetChildAlignment(engine::ui::TextAnchor::MIDDLE_LEFT);
    // The layout just places the marks: with size control and expansion off, each keeps its own 24
    // by 24.
    layout.SetChildControlSize(false, false);
    layout.SetChildForceExpand(false, false);
    return row;
}

/// Each row starts with one mark, the one that further marks copy.
std::vector<engine::Ref<engine::ui::Image>> FirstMark(engine::SceneObject& row) {
    engine::SceneObject* mark = engine::Instantiate(LevelUpView::MARK, &row.GetTransform());
    engine::ui::Image* image = mark ? mark->GetComponent<engine::ui::Image>() : nullptr;
    // Gives an empty list rather than one holding null, so the page may start with no mark to
    // copy.
    if (image == nullptr) return {};
    return {engine::Ref<engine::ui::Image>(*image)};
}

void BuildMarks(engine::SceneObject& root, UILevelUP& page) {
    engine::SceneObject& tips = ViewParts::Fill(root, "TipCanvas");
    page.TipCanvas = tips.AddComponent<engine::ui::CanvasGroup>();
    page.TipCanvas->SetBlocksRaycasts(false);
    engine::SceneObject& levelUps = MarkRow(tips, "LevelUpTipParent", LEVEL_UP_MARKS_POSITION);
    page.LevelUpTipParent = levelUps;
    page.LevelUpTips = FirstMark(levelUps);
    engine::SceneObject& boxes = MarkRow(tips, "GetBoxTipParent", BOX_MARKS_POSITION);
    page.GetBoxTipParent = boxes;
    page.GetBoxTips = FirstMark(boxes);
}

void BuildMark(engine::SceneObject& root) {
    engine::ui::RectTransform::Of(root).SetSizeDelta(MARK_SIZE);
    engine::ui::Image& image = ViewParts::Panel(root, MARK_COLOR);
    image.SetSprite(engine::SpriteLibrary::Load("shapes/fx_chevron"));
}

}  // namespace

void LevelUpView::Register(engine::TemplateRegistry& templates) {
    templates.Register(MARK, BuildMark);
}

UILevelUP& LevelUpView::Build(engine::SceneObject& pages) {
    engine::SceneObject& root = ViewParts::Fill(pages, "LevelUpPage");
    auto& page = root.AddComponent<UILevelUP>();
    // The same template name that FirstMark uses, so marks the page adds look like the first one.
    page.TipTemplate = MARK;
    engine::SceneObject& content = ViewParts::Dimmed(root, "LevelUpContent");
    page.Content = content;
    BuildBoxPart(content, page);
    BuildLevelPart(content, page);
    // The marks hang from the root and not from the content, so hiding the content leaves them
    // visible.
    BuildMarks(root, page);
    return page;
}

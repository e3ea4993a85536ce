/*
 * Builds the card widgets of the interface as trees of objects with components, one builder
 * function per template path. The small helpers place a child by row or by corner and add an
 * image, a label or a button; the builders combine them and store the resulting parts in the
 * public fields of the card component. The big card and the pop-up share one face builder, which
 * has to run first because both then look up the "Mask" child it creates. The tip page
 * instantiates the pop-up by its path, so that template must be registered before a tip page is
 * built.
 */
#include "scenes/game_level/card_views.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/io/localizer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/cards/ui_card_base.h"
#include "ui/cards/ui_card_list.h"
#include "ui/cards/ui_card_tip.h"
#include "ui/cards/ui_item_base.h"
#include "ui/cards/ui_synergy.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/text/emoji_text.h"

namespace {

using engine::Vector2;
using engine::ui::TextAnchor;

constexpr Vector2 CARD_SIZE{250.0f, 330.0f};
constexpr Vector2 POPUP_SIZE{260.0f, 440.0f};
constexpr float BORDER = 4.0f;
constexpr float MARGIN = 12.0f;
constexpr float ICON = 64.0f;
constexpr float LINE_BUTTON_HEIGHT = 34.0f;
constexpr float TIP_WIDTH = 120.0f;
constexpr float LEFT_BUTTON_WIDTH = 90.0f;
// Taken out of the pop-up's description area, not added to the card: raising it shortens the
// description by the same amount.
constexpr float SET_ROWS_HEIGHT = 140.0f;
constexpr int SET_ROWS = 3;
// The tile builder, the grid cells and the size of the list are all derived from this, so they
// change together.
constexpr Vector2 TILE_SIZE{64.0f, 64.0f};
constexpr float TILE_SPACING = 6.0f;
constexpr int LIST_COLUMNS = 8;
// The run's currency, shown beside prices and recycle values until the shop asks for maximum health.
constexpr const char* MATERIAL_ICON = "shapes/material";
// Used as a neutral tint: it leaves a sprite's own colours as they are.
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color BUTTON{0.22f, 0.22f, 0.25f, 1.0f};
constexpr engine::Color TYPE_TEXT{0.75f, 0.75f, 0.75f, 1.0f};
constexpr engine::Color FRAME{0.12f, 0.11f, 0.14f, 1.0f};
constexpr engine::Color LIST_BACK{0.0f, 0.0f, 0.0f, 0.35f};

/// A child spanning the parent's width between `left` and `right` insets, `top` down from the parent's top,
/// `height` high.
engine::SceneObject& Row(engine::SceneObject& parent, std::string name, float top, float height, float left = MARGIN,
                         float right = MARGIN) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // With both anchors on the parent's top edge the width is relative to the parent. In the
    // card's 242-wide mask, insets of 88 and 12 give a size delta of -100, so 142 wide, and a
    // shift of (88 - 12) / 2 = 38, so the row spans 88 to 230.
    rect.SetSizeDelta({-(left + right), height});
    rect.SetAnchoredPosition({(left - right) / 2.0f, -top});
    return object;
}

/// A child of fixed `size` whose corner `anchor` sits `offset` in from the parent's same corner.
engine::SceneObject& Corner(engine::SceneObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                            Vector2 size) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    // Offsets are given as positive distances inwards, so they change sign on the right and top
    // edges. A tip at anchor {1, 0} with offset {12, 12} lands at {-12, 12}. An anchor of 0.5
    // counts as the low side, so its offset is added.
    rect.SetAnchoredPosition({anchor.x > 0.5f ? -offset.x : offset.x, anchor.y > 0.5f ? -offset.y : offset.y});
    return object;
}

// Images ignore the pointer unless asked otherwise, so that decoration does not take the clicks
// meant for a button or card beneath it.
engine::ui::Image& Fill(engine::SceneObject& object, engine::Color color, bool raycast = false) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    return image;
}

// Descriptions are emoji texts: stat lines name their stat by its icon code.
template <class T = engine::ui::Text>
T& Label(engine::SceneObject& object, int size, TextAnchor alignment) {
    auto& text = object.AddComponent<T>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    // The text lies over button faces and cards; as a raycast target it would catch the pointer in
    // their place.
    text.SetRaycastTarget(false);
    return text;
}

// The label gets a child object of its own, so the parent stays free to carry the image it is
// drawn over.
engine::ui::Text& StretchedLabel(engine::SceneObject& parent, std::string name, int size, TextAnchor alignment) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    engine::ui::RectTransform::Of(object).Stretch();
    return Label(object, size, alignment);
}

// The face takes the button's state tints, so a locked button looks locked.
engine::ui::Button& LabelledButton(engine::SceneObject& object, std::string_view term) {
    // The face has to be a raycast target, since the label above it is not and the button would
    // otherwise have nothing to be hit on.
    engine::ui::Image& face = Fill(object, BUTTON, true);
    StretchedLabel(object, "Label", 18, TextAnchor::MIDDLE_CENTER).SetText(engine::Localizer::Translate(term));
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(face);
    return button;
}

/// The parts every card view has; `size` is the whole card's, and the description ends `bottom` above its foot.
void BuildCardFace(engine::SceneObject& root, UICardBase& card, Vector2 size, float bottom) {
    // Only the size is set here; where the card stands is left to whoever places the copy.
    engine::ui::RectTransform::Of(root).SetSizeDelta(size);
    card.BackgroundImage = Fill(root, FRAME, true);
    engine::SceneObject& mask = root.CreateChild("Mask");
    auto& maskRect = engine::ui::RectTransform::Of(mask);
    maskRect.Stretch();
    // On a stretched rect the size delta is added to the parent's size, so this leaves a 4-wide
    // frame of the root's colour on each side: a 250 × 330 card has a 242 × 322 mask. Positions
    // below are measured in the mask, not in the card.
    maskRect.SetSizeDelta({-2.0f * BORDER, -2.0f * BORDER});
    card.MaskImage = Fill(mask, WHITE);

    card.HeadIcon = Fill(Corner(mask, "HeadIcon", {0.0f, 1.0f}, {MARGIN, MARGIN}, {ICON, ICON}), WHITE);
    // Texts start right of the icon with a margin on both sides of it: 12 + 64 + 12 = 88.
    const float textLeft = MARGIN * 2.0f + ICON;
    engine::ui::Text& name = Label(Row(mask, "ItemName", MARGIN, 30.0f, textLeft), 20, TextAnchor::MIDDLE_LEFT);
    name.SetBold(true);
    card.ItemName = name;
    engine::ui::Text& type = Label(Row(mask, "ItemType", MARGIN + 32.0f, 24.0f, textLeft), 15, TextAnchor::MIDDLE_LEFT);
    type.SetColor(TYPE_TEXT);
    card.ItemType = type;

    const float top = MARGIN * 2.0f + ICON;
    // The height is what remains of the mask between the header and the reserved foot. The big
    // card gets 322 - 88 - 58 = 176, the pop-up 432 - 88 - 198 = 146.
    EmojiText& info = Label<EmojiText>(Row(mask, "InforText", top, size.y - 2.0f * BORDER - top - bottom), 15,
                                       TextAnchor::UPPER_LEFT);
    info.SetRichText(true);
    info.SetWrap(true);
    card.InforText = info;

    // The tip shares the foot with the button on the left. In the 242-wide mask the button covers
    // 12 to 102 and the tip 110 to 230, so widening either by more than 8 makes them overlap on
    // the big card.
    engine::SceneObject& tip = Corner(mask, "CardTip", {1.0f, 0.0f}, {MARGIN, MARGIN}, {TIP_WIDTH, LINE_BUTTON_HEIGHT});
    Fill(tip, BUTTON, true);
    card.CardTip = tip.AddComponent<engine::ui::Button>();
    engine::ui::Image& tipIcon = Fill(Corner(tip, "Icon", {0.0f, 0.5f}, {6.0f, 0.0f}, {22.0f, 22.0f}), WHITE);
    tipIcon.SetSprite(engine::SpriteLibrary::Load(MATERIAL_ICON));
    card.CardTipIcon = tipIcon;
    // The left inset of 28 is where the icon ends, 6 + 22, which leaves 90 of the tip's 120 for
    // the number.
    engine::SceneObject& content = Row(tip, "Content", 0.0f, LINE_BUTTON_HEIGHT, 28.0f, 2.0f);
    engine::ui::Text& tipText = Label(content, 16, TextAnchor::MIDDLE_CENTER);
    tipText.SetWrap(false);
    card.CardTipContent = tipText;
}

// The foot reserved under the description is the button's height with a margin above and below, 34
// + 24 = 58.
void BuildCard(engine::SceneObject& root) {
    auto& card = root.AddComponent<UICardBase>();
    BuildCardFace(root, card, CARD_SIZE, LINE_BUTTON_HEIGHT + MARGIN * 2.0f);
    // Dereferenced unchecked: it relies on the face builder having just made a direct child of
    // exactly this name.
    engine::SceneObject& mask = *root.FindChild("Mask");
    card.SelectBtn = LabelledButton(
        Corner(mask, "SelectBtn", {0.0f, 0.0f}, {MARGIN, MARGIN}, {LEFT_BUTTON_WIDTH, LINE_BUTTON_HEIGHT}),
        "Txt_GameUI_Select");
}

// Builds one row of the pop-up's set list and appends it to the card's `UISynergies`, so the order
// of the calls is the order of the entries.
void BuildSetRow(engine::SceneObject& parent, UIWeaponCard& card) {
    engine::SceneObject& object = parent.CreateChild("UISynergy");
    // The width equals that of the "Synergies" row, 260 - 32 = 228, and gives the description a
    // fixed line to wrap at. The height of 1 is only a start: the fitter below replaces it with
    // the preferred height of the two texts.
    engine::ui::RectTransform::Of(object).SetSizeDelta({POPUP_SIZE.x - 2.0f * (BORDER + MARGIN), 1.0f});
    auto& column = object.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    object.AddComponent<engine::ui::ContentSizeFitter>().SetFit(engine::ui::FitMode::UNCONSTRAINED,
                                                                engine::ui::FitMode::PREFERRED_SIZE);
    auto& synergy = object.AddComponent<UISynergy>();
    engine::ui::Text& name = Label(object.CreateChild("SynergyName"), 15, TextAnchor::UPPER_LEFT);
    name.SetBold(true);
    synergy.SynergyName = name;
    EmojiText& description = Label<EmojiText>(object.CreateChild("SynergyDescription"), 13, TextAnchor::UPPER_LEFT);
    description.SetRichText(true);
    description.SetWrap(true);
    synergy.SynergyDescription = description;
    card.UISynergies.emplace_back(synergy);
}

// Extends the shared face with the set rows and the merge button, and leaves the finished card
// hidden until something shows it.
void BuildPopup(engine::SceneObject& root) {
    auto& card = root.AddComponent<UIWeaponCard>();
    const float foot = LINE_BUTTON_HEIGHT + MARGIN * 2.0f;
    BuildCardFace(root, card, POPUP_SIZE, foot + SET_ROWS_HEIGHT);
    card.CardCanvas = root.AddComponent<engine::ui::CanvasGroup>();
    engine::SceneObject& mask = *root.FindChild("Mask");
    engine::SceneObject& rows =
        Row(mask, "Synergies", POPUP_SIZE.y - 2.0f * BORDER - foot - SET_ROWS_HEIGHT, SET_ROWS_HEIGHT);
    rows.AddComponent<engine::ui::VerticalLayoutGroup>().SetSpacing(4.0f);
    for (int i = 0; i < SET_ROWS; ++i)
        BuildSetRow(rows, card);
    card.SynthBtn = LabelledButton(
        Corner(mask, "SynthBtn", {0.0f, 0.0f}, {MARGIN, MARGIN}, {LEFT_BUTTON_WIDTH, LINE_BUTTON_HEIGHT}),
        "Txt_GameUI_Merge");
    // The pop-up's tip line is its recycle button.
    if (engine::ui::Button* recycle = card.CardTip.Get()) recycle->onClick.Add(card, [&card] { card.Sell(); });
    // Comes last, after the canvas group is in its field and the children exist.
    card.SetCanvasState(false);
}

// The root's white image is the tile's background and takes the pointer; the icon and the count
// over it do not.
void BuildTile(engine::SceneObject& root) {
    engine::ui::RectTransform::Of(root).SetSizeDelta(TILE_SIZE);
    Fill(root, WHITE, true);
    auto& tile = root.AddComponent<UIItemBase>();
    engine::SceneObject& icon = root.CreateChild("Icon");
    auto& iconRect = engine::ui::RectTransform::Of(icon);
    iconRect.Stretch();
    // Insets the icon by 6 on each side, so a 64 tile shows a 52 × 52 icon.
    iconRect.SetSizeDelta({-12.0f, -12.0f});
    tile.Icon = Fill(icon, WHITE);
    tile.LockSprite = engine::SpriteLibrary::Load("shapes/lock");
    engine::SceneObject& count = Corner(root, "CountText", {1.0f, 0.0f}, {3.0f, 1.0f}, {40.0f, 20.0f});
    tile.CountText = Label(count, 14, TextAnchor::LOWER_RIGHT);
}

void BuildTipPage(engine::SceneObject& root) {
    engine::ui::RectTransform::Of(root).Stretch();
    auto& tip = root.AddComponent<UICardTip>();
    engine::SceneObject& back = root.CreateChild("Back");
    engine::ui::RectTransform::Of(back).Stretch();
    tip.Back = Fill(back, WHITE, true);
    // The pop-up is a full copy of its own template, parented to the page. If none is made, the
    // page is still built and `weaponCard` stays unset.
    engine::SceneObject* popup = engine::Instantiate(CardViews::POPUP, &root.GetTransform());
    if (popup) tip.weaponCard = popup->GetComponent<UIWeaponCard>();
    // A new page starts closed; the call waits until `Back` and `weaponCard` have been assigned.
    tip.CloseTipPage();
}

engine::SceneObject& Grid(engine::SceneObject& parent, std::string name, float top) {
    // Eight cells and the seven gaps between them: 8 × 70 - 6 = 554. The last cell has no gap
    // after it, hence the subtraction.
    const float width = static_cast<float>(LIST_COLUMNS) * (TILE_SIZE.x + TILE_SPACING) - TILE_SPACING;
    engine::SceneObject& object = Corner(parent, std::move(name), {0.0f, 1.0f}, {MARGIN, top}, {width, TILE_SIZE.y});
    auto& grid = object.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize(TILE_SIZE);
    grid.SetSpacing({TILE_SPACING, TILE_SPACING});
    grid.SetConstraint(engine::ui::GridConstraint::FIXED_COLUMN_COUNT, LIST_COLUMNS);
    // The width stays fixed while the height follows the number of tile rows, starting from a
    // single tile's height.
    object.AddComponent<engine::ui::ContentSizeFitter>().SetFit(engine::ui::FitMode::UNCONSTRAINED,
                                                                engine::ui::FitMode::PREFERRED_SIZE);
    return object;
}

void BuildCardList(engine::SceneObject& root) {
    const float width = static_cast<float>(LIST_COLUMNS) * (TILE_SIZE.x + TILE_SPACING) - TILE_SPACING + 2.0f * MARGIN;
    // Each of the two grids has room for two rows, that is 16 tiles: 2 × 70 × 2 + 36 = 316 high
    // and 554 + 24 = 578 wide.
    engine::ui::RectTransform::Of(root).SetSizeDelta(
        {width, 2.0f * (TILE_SIZE.y + TILE_SPACING) * 2.0f + 3.0f * MARGIN});
    Fill(root, LIST_BACK);
    auto& list = root.AddComponent<UICardList>();
    list.ItemTemplate = CardViews::TILE;
    list.WeaponItemParent = Grid(root, "WeaponItemParent", MARGIN);
    // The second grid starts below two rows of the first: 24 + 140 = 164, while those rows end at
    // 12 + 134 = 146.
    list.PropItemParent = Grid(root, "PropItemParent", MARGIN * 2.0f + 2.0f * (TILE_SIZE.y + TILE_SPACING));
}

}  // namespace

// Ties each path to its builder and builds nothing itself, so the order of these calls does not
// matter even though the tip page uses the pop-up.
void CardViews::Register(engine::TemplateRegistry& templates) {
    templates.Register(CARD, BuildCard);
    templates.Register(POPUP, BuildPopup);
    templates.Register(TILE, BuildTile);
    templates.Register(TIP_PAGE, BuildTipPage);
    templates.Register(CARD_LIST, BuildCardList);
}

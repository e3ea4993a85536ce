/*
 * Builds the canvas for menus opened by identifier and, in it, the item-unlocking menu: a
 * scrolling grid of tiles on the left, a card on the right and an ad progress strip below the
 * card. BuildPropLock creates the UIPropLock component first, then passes it to the part builders,
 * which store their objects in its fields. Tiles are not made here; their builder is registered as
 * a template, and the menu holds the template's name. Templates must be registered before the
 * scene is built, because the card is instantiated during the build.
 */
#include "scenes/game_ui/game_ui_scene.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_level/card_views.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/menus/translated_label.h"
#include "ui/menus/ui_managers.h"
#include "ui/menus/ui_prop_lock.h"
#include "ui/menus/ui_prop_lock_item.h"
#include "ui/widgets/scroll_rect_no_drag.h"

namespace {

using engine::Vector2;

using namespace anchors;

constexpr engine::Color SELECT_FRAME{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color UNLOCK_MARK{0.3f, 0.8f, 0.4f, 1.0f};
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vector2 TILE_SIZE{96.0f, 96.0f};
constexpr float TILE_SPACING = 14.0f;
constexpr int TILE_COLUMNS = 6;
constexpr float CARD_X = -230.0f;
constexpr float CARD_Y = 15.0f;

engine::ui::Image& Sized(engine::SceneObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                         engine::Color color) {
    return ViewParts::Panel(ViewParts::Box(parent, std::move(name), anchor, position, size), color);
}

// Template builder: it runs on a fresh root for every instantiated tile and must leave the tile
// fully wired. Children draw in creation order, so the selection frame goes first and the
// background covers its middle.
void BuildTile(engine::SceneObject& root) {
    engine::ui::RectTransform::Of(root).SetSizeDelta(TILE_SIZE);
    auto& tile = root.AddComponent<UIPropLockItem>();
    engine::SceneObject& frame = ViewParts::Fill(root, "ImgSelect");
    ViewParts::Panel(frame, SELECT_FRAME);
    tile.ImgSelect = frame;
    // The background is 88 by 88 inside the 96 by 96 frame, so a selected tile shows a border 4
    // units wide on every side.
    engine::SceneObject& background = ViewParts::Box(root, "Bg", CENTRE, {0.0f, 0.0f}, TILE_SIZE - Vector2{8, 8});
    auto& bg = background.AddComponent<engine::ui::Image>();
    tile.Bg = bg;
    auto& button = background.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(bg);
    // The click is heard by the background, not the root, and goes to the tile component on the
    // root.
    button.onClick.Add(tile, &UIPropLockItem::OnClickItem);
    tile.Icon = Sized(background, "Icon", CENTRE, {0.0f, 0.0f}, TILE_SIZE - Vector2{24, 24}, WHITE);
    // Anchored to the lower right corner and moved 14 units inwards both ways. It is a child of
    // the background, so it comes after the icon and draws over it.
    engine::SceneObject& mark = ViewParts::Box(background, "UnLock", {1.0f, 0.0f}, {-14.0f, 14.0f}, {22.0f, 22.0f});
    ViewParts::Panel(mark, UNLOCK_MARK);
    tile.UnLock = mark;
}

// The tiles grow downwards in a view the wheel scrolls once they outgrow it.
void BuildTiles(engine::SceneObject& menuRoot, UIPropLock& menu) {
    // Exactly six columns and the five gaps between them: 6 * 96 + 5 * 14 = 646. A change to the
    // tile size, spacing or column count carries through to the viewport, while the view height
    // stays 460.
    const float width = TILE_COLUMNS * TILE_SIZE.x + (TILE_COLUMNS - 1) * TILE_SPACING;
    const Vector2 viewSize{width, 460.0f};
    engine::SceneObject& viewport =
        ViewParts::Box(menuRoot, "PropItemViewport", LEFT, {width / 2.0f + 60.0f, 20.0f}, viewSize);
    viewport.AddComponent<engine::ui::RectMask2D>();
    engine::SceneObject& parent = ViewParts::Box(viewport, "PropItemParent", TOP, {0.0f, 0.0f}, viewSize);
    // With the pivot at the top, the fitter's height changes move the lower edge alone. A centred
    // pivot would push the first row up out of the view as tiles are added.
    engine::ui::RectTransform::Of(parent).SetPivot(TOP);
    // The width is left as set, since six columns fill it exactly; the height follows the rows in
    // the grid.
    parent.AddComponent<engine::ui::ContentSizeFitter>().SetFit(engine::ui::FitMode::UNCONSTRAINED,
                                                                engine::ui::FitMode::PREFERRED_SIZE);
    auto& scroll = viewport.AddComponent<ScrollRectNoDrag>();
    // Content and viewport must be different objects: the viewport clips and stays put while the
    // content slides beneath it.
    scroll.SetContent(engine::ui::RectTransform::Of(parent));
    scroll.SetViewport(engine::ui::RectTransform::Of(viewport));
    scroll.SetHorizontal(false);
    auto& grid = parent.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize(TILE_SIZE);
    grid.SetSpacing({TILE_SPACING, TILE_SPACING});
    grid.SetConstraint(engine::ui::GridConstraint::FIXED_COLUMN_COUNT, TILE_COLUMNS);
    menu.PropItemParent = parent;
    // This is the name RegisterTemplates ties to BuildTile; the two uses must keep the same
    // constant.
    menu.ItemTemplate = GameUIScene::TILE_TEMPLATE;
}

void BuildCard(engine::SceneObject& menuRoot, UIPropLock& menu) {
    engine::SceneObject* object = engine::Instantiate(CardViews::POPUP, &menuRoot.GetTransform());
    UIWeaponCard* card = object ? object->GetComponent<UIWeaponCard>() : nullptr;
    // Without the popup template or its card component, CardInfor stays unset and the rest of the
    // menu is still built. Code that uses CardInfor has to allow for that.
    if (!card) return;
    object->SetName("CardInfor");
    auto& rect = engine::ui::RectTransform::Of(*object);
    // Both anchors on the same point keep the card at its own size and make the position an offset
    // from the middle of the right edge.
    rect.SetAnchors(RIGHT, RIGHT);
    rect.SetAnchoredPosition({CARD_X, CARD_Y});
    // Shown for reading only: no recycling or merging outside a run.
    if (engine::ui::Button* recycle = card->CardTip.Get()) recycle->GetSceneObject().SetActive(false);
    if (engine::ui::Button* merge = card->SynthBtn.Get()) merge->GetSceneObject().SetActive(false);
    card->SetCanvasState(true);
    menu.CardInfor = *card;
}

void BuildAdPanel(engine::SceneObject& menuRoot, UIPropLock& menu) {
    // Shares the card's horizontal position and sits 265 below it: 15 - 265 = -250. Moving CARD_X
    // or CARD_Y moves both together.
    engine::SceneObject& panel =
        ViewParts::Box(menuRoot, "LockAdPanel", RIGHT, {CARD_X, CARD_Y - 265.0f}, {300.0f, 56.0f});
    // Right on the panel: the menu hides the text's parent, the button with it, once the card is unlocked.
    engine::ui::Text& progress = ViewParts::Label(panel, "TxtLockAd", 22, engine::ui::TextAnchor::MIDDLE_LEFT);
    engine::ui::RectTransform::Of(progress.GetSceneObject()).SetAnchoredPosition({16.0f, 0.0f});
    menu.TxtLockAd = progress;
    TranslatedLabel::Add(
        ViewParts::TextButton(panel, "PropLockAd", {}, RIGHT, {-95.0f, 0.0f}, {190.0f, 56.0f}, ViewParts::CONFIRM),
        "Txt_PropLock_Ad")
        .onClick.Add(menu, &UIPropLock::OnClickAd);
}

void BuildPropLock(engine::SceneObject& manager) {
    engine::SceneObject& root = ViewParts::Fill(manager, "UIPropLock");
    ViewParts::Panel(root, ViewParts::BACKDROP);
    auto& menu = root.AddComponent<UIPropLock>();
    // The identifier under which this menu is opened; another menu on the same manager needs a
    // different one.
    menu.MenuID = MenuType::PropLock;
    engine::SceneObject& title = ViewParts::Box(root, "Title", TOP, {0.0f, -45.0f}, {700.0f, 60.0f});
    engine::ui::Text& text = ViewParts::Label(title, "TitleText", 32);
    text.SetBold(true);
    TranslatedLabel::Add(text, "Txt_Menu_PropLock");
    BuildTiles(root, menu);
    BuildCard(root, menu);
    BuildAdPanel(root, menu);
    TranslatedLabel::Add(ViewParts::TextButton(root, "PropLockClose", {}, TOP_RIGHT, {-90.0f, -45.0f}, {140.0f, 50.0f},
                                               ViewParts::CANCEL, {}, UISoundKind::Close),
                         "Txt_Menu_Close")
        .onClick.Add(menu, &UIPropLock::UIResponse_Close);
    // Closed until the manager opens it.
    root.SetActive(false);
}

}  // namespace

void GameUIScene::RegisterTemplates(engine::TemplateRegistry& templates) {
    // Hands over the builder itself; no tile is created at this point.
    templates.Register(TILE_TEMPLATE, BuildTile);
}

void GameUIScene::Build(engine::Scene& scene) {
    engine::SceneObject& canvas = scene.CreateObject("GameUICanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& manager = ViewParts::Fill(canvas, "UIManagers");
    BuildPropLock(manager);
    // After its menus: the manager collects them when it wakes.
    manager.AddComponent<UIManagers>();
}

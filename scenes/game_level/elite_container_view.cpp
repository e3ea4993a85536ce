/*
 * Builds the strip from the outside in: the container object with its component, then the
 * announcement text, then the row of items. BuildItem makes one item and sets its component's
 * fields, and Build gathers the items in the container's list. No wave is chosen here; the code
 * hands over the parts and the two icons.
 */
#include "scenes/game_level/elite_container_view.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "scenes/views/view_parts.h"
#include "ui/hud/ui_elite_container.h"
#include "ui/hud/ui_elite_item.h"

namespace {

constexpr engine::Vector2 SIZE{300.0f, 110.0f};
constexpr engine::Vector2 INFO_SIZE{SIZE.x, 34.0f};
constexpr float ITEM_SIZE = 56.0f;
constexpr float ITEM_GAP = 12.0f;
constexpr int INFO_FONT_SIZE = 22;
constexpr engine::Color ELITE_TEXT_COLOR{1.0f, 0.85f, 0.3f, 1.0f};
constexpr const char* ELITE_ICON = "shapes/elite_juggernaut";
constexpr const char* HORDE_ICON = "shapes/enemy_runner";

UIEliteItem& BuildItem(engine::SceneObject& container, int index) {
    const float step = ITEM_SIZE + ITEM_GAP;
    // Centres the row whatever ITEM_COUNT is, with a step of 56 + 12 = 68. For four items the
    // middle index is 1.5, so x runs -102, -34, 34, 102. The float divisor matters: an integer 3 /
    // 2 would give 1 and shift the row to the right.
    const float x = (static_cast<float>(index) - (EliteContainerView::ITEM_COUNT - 1) / 2.0f) * step;
    engine::SceneObject& object = ViewParts::Box(container, "EliteItem" + std::to_string(index), {0.5f, 0.0f},
                                                 {x, ITEM_SIZE / 2.0f + 4.0f}, {ITEM_SIZE, ITEM_SIZE});
    ViewParts::Panel(object, engine::Color{0.1f, 0.08f, 0.12f, 0.9f});
    auto& item = object.AddComponent<UIEliteItem>();
    item.FadeGroup = object.AddComponent<engine::ui::CanvasGroup>();
    engine::SceneObject& iconObject =
        ViewParts::Box(object, "Icon", {0.5f, 0.5f}, {0.0f, 6.0f}, {ITEM_SIZE - 16.0f, ITEM_SIZE - 16.0f});
    item.Icon = ViewParts::Panel(iconObject, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    engine::SceneObject& labelObject = ViewParts::Box(object, "Labe", {0.5f, 0.0f}, {0.0f, 10.0f}, {ITEM_SIZE, 20.0f});
    engine::ui::Text& label = ViewParts::Label(labelObject, "LabeText");
    label.SetFontSize(16);
    ViewParts::Outlined(label);
    item.Labe = label;
    // Called last, once FadeGroup, Icon and Labe are set, so hiding can rely on them.
    item.Hide();
    return item;
}

}  // namespace

UIEliteContainer& EliteContainerView::Build(engine::SceneObject& parent) {
    engine::SceneObject& object = ViewParts::Box(parent, "UIEliteContainer", {0.5f, 0.5f}, {}, SIZE);
    auto& container = object.AddComponent<UIEliteContainer>();
    container.EliteIcon = engine::SpriteLibrary::Load(ELITE_ICON);
    container.HordeIcon = engine::SpriteLibrary::Load(HORDE_ICON);
    engine::SceneObject& info =
        ViewParts::Box(object, "EliteInfoText", {0.5f, 1.0f}, {0.0f, -INFO_SIZE.y / 2.0f}, INFO_SIZE);
    engine::ui::Text& text = ViewParts::Label(info, "EliteInfoTextLabel");
    text.SetFontSize(INFO_FONT_SIZE);
    text.SetColor(ELITE_TEXT_COLOR);
    container.EliteInfoText = text;
    container.EliteInfoOutLine = ViewParts::Outlined(text);
    // Pushed in index order, so an item's place in EliteElemts is also its place from left to
    // right.
    for (int i = 0; i < ITEM_COUNT; ++i)
        container.EliteElemts.push_back(BuildItem(object, i));
    return container;
}

/*
 * Builds the stats panel as a column of fixed-height rows and stores each row's label in
 * UIPlayerAttributes. BuildRow hangs the value text under the label's object, so the value can be
 * reached from the label. Build keeps the panel inactive until the last row is in place.
 */
#include "scenes/game_level/attributes_panel_view.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/views/view_parts.h"
#include "ui/hud/ui_player_attributes.h"
#include "ui/text/emoji_text.h"

namespace {

constexpr float PADDING = 10.0f;
// With sixteen rows this is 28 * 16 + 20 = 468.
constexpr float HEIGHT = AttributesPanelView::ROW_HEIGHT * static_cast<float>(STAT_ROW_COUNT) + 2.0f * PADDING;
constexpr float ROW_WIDTH = AttributesPanelView::WIDTH - 2.0f * PADDING;
constexpr float VALUE_WIDTH = 64.0f;
constexpr int ROW_FONT_SIZE = 18;

// A row's label on the left with its value, the label's child, on the right.
EmojiText& BuildRow(engine::SceneObject& panel, size_t index) {
    // Positions are row centres measured from the panel's middle, hence the half row: at height
    // 468, row 0 lies at 234 - 10 - 14 = 210 and row 15 at -210.
    const float top = HEIGHT / 2.0f - PADDING - AttributesPanelView::ROW_HEIGHT * (static_cast<float>(index) + 0.5f);
    engine::SceneObject& row = ViewParts::Box(panel, "Row" + std::to_string(index), {0.5f, 0.5f}, {0.0f, top},
                                              {ROW_WIDTH, AttributesPanelView::ROW_HEIGHT});
    auto& label = row.AddComponent<EmojiText>();
    label.SetFontSize(ROW_FONT_SIZE);
    label.SetAlignment(engine::ui::TextAnchor::MIDDLE_LEFT);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    // The box is anchored to the row's right edge; moving it left by half its width brings its own
    // right edge flush with the row's.
    engine::SceneObject& valueObject = ViewParts::Box(row, "Value", {1.0f, 0.5f}, {-VALUE_WIDTH / 2.0f, 0.0f},
                                                      {VALUE_WIDTH, AttributesPanelView::ROW_HEIGHT});
    engine::ui::Text& value = ViewParts::Label(valueObject, "ValueText");
    value.SetFontSize(ROW_FONT_SIZE);
    value.SetAlignment(engine::ui::TextAnchor::MIDDLE_RIGHT);
    value.SetRaycastTarget(false);
    return label;
}

}  // namespace

UIPlayerAttributes& AttributesPanelView::Build(engine::SceneObject& parent) {
    engine::SceneObject& panel = ViewParts::Box(parent, "UIPlayerAttributes", {0.5f, 0.5f}, {}, {WIDTH, HEIGHT});
    // The panel finds its rows when it wakes: it wakes once they are all built.
    panel.SetActive(false);
    ViewParts::Panel(panel, engine::Color{0.1f, 0.08f, 0.12f, 0.9f});
    panel.AddComponent<engine::ui::CanvasGroup>();
    auto& attributes = panel.AddComponent<UIPlayerAttributes>();
    for (size_t i = 0; i < STAT_ROW_COUNT; ++i)
        attributes.Labels[i] = BuildRow(panel, i);
    panel.SetActive(true);
    return attributes;
}

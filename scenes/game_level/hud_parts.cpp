/*
 * Static helpers that build UI objects in code: Box makes a child of fixed size, while Panel,
 * Label and Outlined add an image, a text or an outline and return it for further changes.
 */
#include "scenes/game_level/hud_parts.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

engine::SceneObject& HudParts::Box(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = engine::ui::RectTransform::Of(object);
    // Both anchors are the same point, so the size delta is the real size whatever the parent's:
    // 48 by 6 stays 48 by 6.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::ui::Image& HudParts::Panel(engine::SceneObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Text& HudParts::Label(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    engine::ui::RectTransform::Of(object).Stretch();
    auto& text = object.AddComponent<engine::ui::Text>();
    text.SetFontSize(LABEL_FONT_SIZE);
    text.SetAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
    return text;
}

engine::ui::Outline& HudParts::Outlined(engine::ui::Text& text) {
    // The outline goes on the text's own object and each call adds another, so call this once per
    // text.
    auto& outline = text.GetSceneObject().AddComponent<engine::ui::Outline>();
    outline.SetEffectColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    outline.SetEffectDistance({1.5f, 1.5f});
    return outline;
}

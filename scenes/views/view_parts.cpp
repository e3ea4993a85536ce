/*
 * Builds the shared interface parts under a given parent and returns a reference to the new object
 * or component, so the caller can adjust it further. Box and Fill create and place the bare
 * object; the other builders start from one of them or add a component to an object passed in.
 * Plain panels and labels let the pointer through, while the dimmer catches it.
 */
#include "scenes/views/view_parts.h"

#include "core/audio/button_click_sound.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

constexpr int BUTTON_FONT = 22;

}  // namespace

engine::SceneObject& ViewParts::Box(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = engine::ui::RectTransform::Of(object);
    // With both anchors on one point the anchor rectangle has no area, so the size delta set below
    // is the full size of the box.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::SceneObject& ViewParts::Fill(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    engine::ui::RectTransform::Of(object).Stretch();
    return object;
}

engine::SceneObject& ViewParts::Dimmed(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& object = Fill(parent, std::move(name));
    // Panel switches the raycast target off, so it has to be switched on after that call; in the
    // other order presses would pass through the dimmer.
    Panel(object, DIMMER).SetRaycastTarget(true);
    return object;
}

engine::ui::Image& ViewParts::Panel(engine::SceneObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Text& ViewParts::Label(engine::SceneObject& parent, std::string name, int fontSize,
                                   engine::ui::TextAnchor alignment) {
    auto& text = Fill(parent, std::move(name)).AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(INK);
    text.SetWrap(true);
    text.SetRaycastTarget(false);
    return text;
}

engine::ui::Outline& ViewParts::Outlined(engine::ui::Text& text) {
    auto& outline = text.GetSceneObject().AddComponent<engine::ui::Outline>();
    outline.SetEffectColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    outline.SetEffectDistance({1.5f, 1.5f});
    return outline;
}

engine::ui::Button& ViewParts::TextButton(engine::SceneObject& parent, std::string name, std::string label,
                                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                          engine::Color color, std::function<void()> onClick, UISoundKind sound) {
    engine::SceneObject& object = Box(parent, std::move(name), anchor, position, size);
    // The image is added directly because Panel would turn its raycast target off, and the button
    // needs a graphic the pointer can hit.
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(image);
    // An empty std::function throws std::bad_function_call when invoked, so it is kept out of the
    // event.
    if (onClick) button.onClick.Add(std::move(onClick));
    object.AddComponent<ButtonClickSound>().iSFXType = sound;
    Label(object, "Label", BUTTON_FONT).SetText(std::move(label));
    return button;
}

#pragma once

#include <functional>
#include <string>

#include "core/audio/ui_sound_kind.h"
#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/ui/text_generator.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Image;
class Outline;
class Text;
}  // namespace ui
}  // namespace engine

/// The small parts every page of the game is built from, so pages share one look: boxes placed by anchor,
/// plain panels, labels and labelled buttons.
class ViewParts final {
public:
    static constexpr int LABEL_FONT = 20;
    static constexpr engine::Color INK{0.96f, 0.94f, 0.9f, 1.0f};
    /// Behind the whole screen of the start-up and menu scenes.
    static constexpr engine::Color BACKDROP{0.09f, 0.08f, 0.11f, 1.0f};
    static constexpr engine::Color PANEL{0.1f, 0.09f, 0.13f, 0.94f};
    static constexpr engine::Color DIMMER{0.0f, 0.0f, 0.0f, 0.7f};
    static constexpr engine::Color CONFIRM{0.3f, 0.6f, 0.38f, 1.0f};
    static constexpr engine::Color CANCEL{0.5f, 0.24f, 0.24f, 1.0f};
    static constexpr engine::Color NEUTRAL{0.3f, 0.3f, 0.38f, 1.0f};

    /// A child of `parent` whose anchors both sit at `anchor` (normalised point of the parent), its pivot
    /// `position` away from there, sized `size`.
    static engine::SceneObject& Box(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size);
    /// A child that fills `parent`.
    static engine::SceneObject& Fill(engine::SceneObject& parent, std::string name);
    /// A child that fills `parent` behind a dimmer that holds the pointer: nothing beneath it can be pressed.
    static engine::SceneObject& Dimmed(engine::SceneObject& parent, std::string name);
    /// A plain coloured image on `object` that lets the pointer through.
    static engine::ui::Image& Panel(engine::SceneObject& object, engine::Color color);
    /// A label filling `parent` (on a child named `name`), wrapped, in `INK`, that lets the pointer through.
    static engine::ui::Text& Label(engine::SceneObject& parent, std::string name, int fontSize = LABEL_FONT,
                                   engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MIDDLE_CENTER);
    /// A thin black outline on `text`, for texts over the arena.
    static engine::ui::Outline& Outlined(engine::ui::Text& text);
    /// A button named `name` in `color` with a centred label that makes the interface's `sound` when pressed;
    /// `onClick` may be empty (bound later).
    static engine::ui::Button& TextButton(engine::SceneObject& parent, std::string name, std::string label,
                                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                          engine::Color color, std::function<void()> onClick = {},
                                          UISoundKind sound = UISoundKind::Click);
};

#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/vector2.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
class Outline;
class Text;
}  // namespace ui
}  // namespace engine

/// The small pieces the run's screen and its panels are built from.
class HudParts final {
public:
    static constexpr int LABEL_FONT_SIZE = 20;

    /// A child of `parent` of `size`, its centre at `position` from the point `anchor` of the parent.
    static engine::SceneObject& Box(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size);
    /// A plain image that lets the pointer through.
    static engine::ui::Image& Panel(engine::SceneObject& object, engine::Color color);
    /// A centred text over the whole of `parent`.
    static engine::ui::Text& Label(engine::SceneObject& parent, std::string name);
    /// A black outline of one unit on `text`.
    static engine::ui::Outline& Outlined(engine::ui::Text& text);
};

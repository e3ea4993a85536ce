#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/vector2.h"

namespace engine {
class Scene;
class SceneObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

/// Builds the plain pages of the start-up scenes (consent, configuration): a full-screen canvas with texts and
/// buttons, whose words come from `data/scenes/Startup.json`.
class StartupPage final {
public:
    /// The words of one page, by key; a missing word is logged and reads as its key.
    class Words {
    public:
        explicit Words(std::string_view page);
        std::string operator[](std::string_view key) const;

    private:
        std::string m_page;
        std::map<std::string, std::string, std::less<>> m_words;
    };

    /// A canvas with a dark backdrop; returns the backdrop, the parent of the page's parts.
    static engine::SceneObject& Create(engine::Scene& scene, std::string name);
    /// A text centred at `position` (canvas pixels from the centre) in a box of `size`.
    static engine::ui::Text& AddText(engine::SceneObject& parent, std::string text, int fontSize,
                                     engine::Vector2 position, engine::Vector2 size);
    /// A labelled button named `name` that calls `onClick`.
    static engine::ui::Button& AddButton(engine::SceneObject& parent, std::string name, std::string label,
                                         engine::Vector2 position, std::function<void()> onClick);
};

#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// Keeps the text on its object showing the translation of `Term`, again after every language change: the
/// settings switch the language while the menu's labels are on screen.
class TranslatedLabel final : public engine::Component {
public:
    /// Adds a label for `term` to the object of `text` and shows the translation at once.
    static void Add(engine::ui::Text& text, std::string term);
    /// The same for the first text under `button` (its caption), logged when it has none; returns `button`.
    static engine::ui::Button& Add(engine::ui::Button& button, std::string term);

    void Awake() override;
    void OnDestroy() override;

    void Refresh();

    std::string Term;
};

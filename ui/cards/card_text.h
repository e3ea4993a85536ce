#pragma once

#include <string>

namespace engine::ui {
class Text;
}

/// Writes the card widgets' multi-line texts. Their lines end in "\r\n", as the game's texts always did; our text
/// layout breaks at the line feed alone and would draw the carriage return as a missing glyph, so it is dropped.
class CardText final {
public:
    static void Set(engine::ui::Text& text, std::string value);
};

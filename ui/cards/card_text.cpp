/*
 * Strips carriage returns from a text before the widget gets it.
 */
#include "ui/cards/card_text.h"

#include <algorithm>

#include "engine/ui/text.h"

void CardText::Set(engine::ui::Text& text, std::string value) {
    std::erase(value, '\r');
    text.SetText(std::move(value));
}

/*
 * Builds the plain text of a card from its own fields plus the parts that depend on the run data,
 * and gathers the game data's cards into one list. The text grows in a fixed order, with each
 * section ending its own line, so an absent section leaves no blank line. The weapon part is added
 * only for cards that really are weapons.
 */
#include "combat/cards/card_tooltip.h"

#include <ranges>
#include <string_view>

#include "combat/cards/card_base.h"
#include "combat/cards/weapon_card.h"
#include "combat/text/game_ui_text.h"
#include "core/content/game_data.h"
#include "engine/io/localizer.h"

namespace {

// Splits at commas and translates each piece, dropping empty ones: "a,,b" gives two texts. Pieces
// are not trimmed, so a space after a comma becomes part of the looked-up term.
std::vector<std::string> Translated(std::string_view list) {
    std::vector<std::string> texts;
    for (auto piece : std::views::split(list, ',')) {
        std::string_view term(piece.begin(), piece.end());
        if (!term.empty()) texts.push_back(engine::Localizer::Translate(term));
    }
    return texts;
}

}  // namespace

std::string CardTooltip::Describe(CardBase& card, PlayerRunData& runData) {
    std::string text = engine::Localizer::Translate(card.ItemName);
    // Levels from -1 to 6 pass through, including the -1 of a character never played; others, such
    // as 7, are looked up as 0.
    std::string numeral = GameUIText::TierNumeral(card.Level() >= -1 && card.Level() <= 6 ? card.Level() : 0);
    if (!numeral.empty()) text += " " + numeral;
    text += "\r\n";
    std::vector<std::string> types = Translated(card.ItemType);
    for (size_t i = 0; i < types.size(); ++i)
        text += (i == 0 ? "" : ",") + types[i];
    if (!types.empty()) text += "\r\n";
    for (const std::string& line : Translated(card.PropertyDescribe))
        text += line + "\r\n";
    text += card.GetEffectsText(runData);
    if (const auto* weapon = dynamic_cast<const WeaponCard*>(&card)) text += weapon->GetStatsText(runData);
    return text;
}

std::vector<std::shared_ptr<CardBase>> CardTooltip::AllCards(const GameData& data) {
    std::vector<std::shared_ptr<CardBase>> cards;
    // Copies the pointers, not the cards, so the result shares the cards with the game data.
    auto add = [&](const auto& list) { cards.insert(cards.end(), list.begin(), list.end()); };
    add(data.AllCharacter);
    add(data.AllWeapon);
    add(data.AllProp);
    add(data.AllDifficulty);
    add(data.AllLevelUpCards);
    return cards;
}

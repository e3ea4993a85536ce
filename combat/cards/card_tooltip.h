#pragma once

#include <memory>
#include <string>
#include <vector>

class CardBase;
class GameData;
class PlayerRunData;

/// The full text a card view shows for a card, read for one participant: the translated name with its tier
/// numeral, the type line, a difficulty's description lines, the effect descriptions and a weapon's stat block.
/// Lets texts be read without the interface (the card_tooltip tool, the content tests).
class CardTooltip final {
public:
    static std::string Describe(CardBase& card, PlayerRunData& runData);
    /// Every card of `data` in the order characters, weapons, items, difficulties, upgrades.
    static std::vector<std::shared_ptr<CardBase>> AllCards(const GameData& data);
};

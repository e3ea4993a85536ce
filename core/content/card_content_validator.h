#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/content/content_validator.h"

class GameData;
class ItemService;

/// The content checks of cards, effects, the item service and their texts, for `ContentValidator` (an internal
/// helper of this folder). Paths are those the reader logs.
class CardContentValidator final {
public:
    using Problems = std::vector<ContentValidator::Problem>;
    /// A language's terms: term → text.
    using Terms = std::map<std::string, std::string, std::less<>>;

    /// Effects write keys the stat table has, list themselves in lists it has, and name weapon properties that
    /// exist; every tier of items, weapons and upgrades has a card.
    static void CheckCardContent(Problems& out, const GameData& data);
    /// One set per weapon class that a weapon carries, with five tiers; elites to draw from.
    static void CheckItemService(Problems& out, const ItemService& service, const GameData& data);
    /// Every term the cards, effects and weapon texts show is in each language (`languages`: code → terms).
    static void CheckTerms(Problems& out, const GameData& data, const std::map<std::string, Terms>& languages);
    /// Every term that the cards and effects of `data` show, in a stable order.
    static std::vector<std::string> UsedTerms(const GameData& data);
};

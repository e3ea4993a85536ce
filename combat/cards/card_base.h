#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/cards/card_state.h"
#include "combat/cards/card_type.h"

/// An authored card: a character, weapon, item, difficulty or level-up upgrade the player can own or pick.
/// Cards are loaded with `GameData` and shared by every participant and screen.
class CardBase {
public:
    /// Suffixes of the card's preference keys, appended to `ItemName` without a separator.
    static constexpr std::string_view LockKey = "_LOCK";
    static constexpr std::string_view LevelKey = "_Level";
    static constexpr std::string_view EndLessKey = "_EndLessLevel";
    static constexpr std::string_view EndLessDiffKey = "_EndLessDiff";

    virtual ~CardBase() = default;

    /// Forgets the card's cached assets. Icons are resolved by path and not kept yet, so the base forgets nothing.
    virtual void ReleaseCachedAssets() {}

    /// Authoring id; the game does not read it.
    int ID = 0;
    /// The card's identity: two cards are the same card exactly when their numbers are equal.
    int CardNumber = 0;
    std::vector<CardType> CardTypes;
    /// Localisation term of the name, and the stem of the card's preference keys.
    std::string ItemName;
    /// Comma-separated localisation terms of the card's types.
    std::string ItemType;
    /// Resources path of the icon sprite.
    std::string IconPath;
    /// Comma-separated localisation terms of a difficulty's description.
    std::string PropertyDescribe;
    std::string SkillNumber;
    /// Ids of the card's effects in the order they apply.
    std::vector<std::string> EffectIds;
    std::string Remarks;

    CardState CartState = CardState::Show;
};

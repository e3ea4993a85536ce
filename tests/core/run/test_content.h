/*
 * Builds effects and cards in memory so that tests need no content files. The card helpers take
 * finished effects, usually from MakeEffect, and return a new shared object on each call, so a
 * test may change further fields without touching another card. Item, character and upgrade names
 * are made from the number, which keeps them distinct as long as the numbers differ.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/level_up_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/effects/effect.h"
#include "combat/weapons/melee_weapon_stats.h"
#include "combat/weapons/ranged_weapon_stats.h"

namespace test {

/// An effect of kind T writing `key` with `value`.
template <class T = Effect>
std::shared_ptr<T> MakeEffect(std::string key, int value) {
    auto effect = std::make_shared<T>();
    effect->Key = std::move(key);
    effect->value = value;
    // Id is copied from the field because `key` has already been moved from and no longer holds
    // the text.
    effect->Id = effect->Key;
    return effect;
}

inline std::shared_ptr<WeaponCard> MakeWeapon(int number, std::string name, AttackType attack,
                                              std::vector<CardType> types, int level = 1) {
    auto card = std::make_shared<WeaponCard>();
    card->CardNumber = number;
    card->ItemName = std::move(name);
    card->AttackType = attack;
    card->CardTypes = std::move(types);
    card->WeaponLevel = level;
    card->WeaponDefaultLock = true;
    // The stats type follows the attack: SHOOT gets ranged stats, and the others, such as THRUST
    // or SWEEP, get melee stats. Code that casts Stats by attack type therefore finds the matching
    // class.
    if (attack == AttackType::SHOOT) {
        card->Stats = std::make_shared<RangedWeaponStats>();
    } else {
        card->Stats = std::make_shared<MeleeWeaponStats>();
    }
    return card;
}

inline std::shared_ptr<PropCard> MakeItem(int number, std::vector<std::shared_ptr<Effect>> effects, int level = 1) {
    auto card = std::make_shared<PropCard>();
    card->CardNumber = number;
    card->ItemName = "Item_" + std::to_string(number);
    card->PropLevel = level;
    card->PropDefaultLock = true;
    card->Effects = std::move(effects);
    return card;
}

inline std::shared_ptr<CharacterCard> MakeCharacter(int number, std::vector<std::shared_ptr<Effect>> effects) {
    auto card = std::make_shared<CharacterCard>();
    card->CardNumber = number;
    card->ItemName = "Character_" + std::to_string(number);
    card->DefaultLockState = true;
    card->Effects = std::move(effects);
    return card;
}

inline std::shared_ptr<LevelUpCard> MakeUpgrade(int number, int level) {
    auto card = std::make_shared<LevelUpCard>();
    card->CardNumber = number;
    card->ItemName = "Upgrade_" + std::to_string(number);
    card->LevelUpCardLevel = level;
    return card;
}

}  // namespace test

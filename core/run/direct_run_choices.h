#pragma once

#include <memory>

class CharacterCard;
class GameData;
class PlayerEntry;
class PlayerManager;
class WeaponCard;

/// What the menu, the lobby and the selection page choose before a run, chosen here for a run started straight in
/// the arena: the local participant (the endless flag set before is kept), in Cooperation the lobby's bots, the
/// difficulty, and the character whose starting weapon fires quickest.
class DirectRunChoices final {
public:
    /// The lobby fills every seat but the local player's.
    static constexpr int COOPERATION_BOTS = 3;

    /// A character and one of its starting weapons.
    struct StartingPick {
        std::shared_ptr<CharacterCard> character;
        std::shared_ptr<WeaponCard> weapon;
    };

    /// Makes the participants and the choices; the local entry.
    static PlayerEntry& Choose(PlayerManager& manager, const GameData& data);
    /// The hardest difficulty the stored unlocks open in Single mode; the last one in Cooperation and Live, as
    /// the lobby always takes.
    static int ChooseDifficulty(const GameData& data);

    /// The quickest-firing ranged starting weapon of an unlocked character, so a run shows the most of a fight; the
    /// first character's first weapon when none shoots. No character when the content has none.
    static StartingPick QuickestStart(const GameData& data);

private:
    static void ChooseCharacter(PlayerEntry& mine, const GameData& data);
};

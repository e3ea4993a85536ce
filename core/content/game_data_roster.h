#pragma once

#include <string>
#include <vector>

#include "core/framework/character_roster_port.h"

/// The content's answer to what the save manager asks of it: the characters of the loaded `GameData`.
class GameDataRoster final : public CharacterRosterPort {
public:
    /// None (logged) when the game data cannot be loaded.
    std::vector<std::string> CharacterNames() const override;

    /// Installs it as the framework's `CharacterRosterPort` (at start-up).
    static void Install();
};

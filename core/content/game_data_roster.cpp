/*
 * Answers the roster port with the ItemName of the characters in the loaded GameData, in list
 * order.
 */
#include "core/content/game_data_roster.h"

#include <memory>

#include "core/content/game_data.h"
#include "core/framework/port.h"
#include "engine/core/log.h"

std::vector<std::string> GameDataRoster::CharacterNames() const {
    const GameData* data = GameData::Instance();
    if (!data) {
        engine::Log::Error("GameDataRoster: no game data, so no characters");
        return {};
    }
    std::vector<std::string> names;
    names.reserve(data->AllCharacter.size());
    for (const auto& character : data->AllCharacter) {
        // Null entries are skipped, so the result can be shorter than AllCharacter and positions
        // in the two need not match.
        if (character) names.push_back(character->ItemName);
    }
    return names;
}

void GameDataRoster::Install() {
    Port<CharacterRosterPort>::Install(std::make_unique<GameDataRoster>());
}

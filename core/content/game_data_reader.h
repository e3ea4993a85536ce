#pragma once

class GameData;
class RecordFields;
struct GameDifficultySettings;

/// Reads the GameData document: its own small fields (colours, looks, the players' stats and templates, the
/// difficulty settings, bot weapon sets, Live-mode limits) and, through their family readers, the effects, the
/// cards and the monsters with their waves.
class GameDataReader final {
public:
    static void ReadGameData(RecordFields& fields, GameData& data);

private:
    static void ReadDifficultySettings(RecordFields& fields, GameDifficultySettings& settings);
};

#pragma once

class GameData;
class RecordFields;
struct MonsterSettings;
struct UnitStats;
struct WaveData;
struct WaveGroupData;
struct WaveUnitData;

/// Reads the monsters and the waves made of them: "AllMonsters", the regular waves, the groups added to waves
/// (every wave, horde, extra, elite), the shapes and enemies of endless waves. Units name their monster by
/// `Name` in "UnitData".
class WaveReader final {
public:
    static void ReadWaveFields(RecordFields& fields, GameData& data);
    static void ReadUnitStats(RecordFields& fields, UnitStats& stats);

private:
    static void ReadMonster(RecordFields& fields, MonsterSettings& monster);
    static void ReadWaveUnit(RecordFields& fields, WaveUnitData& unit);
    static void ReadWaveGroup(RecordFields& fields, WaveGroupData& group);
    static void ReadWave(RecordFields& fields, WaveData& wave);
};

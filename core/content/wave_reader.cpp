#include "core/content/wave_reader.h"

#include "core/content/game_data.h"
#include "core/content/record_fields.h"
#include "core/run/unit_kind.h"

void WaveReader::ReadWaveFields(RecordFields& fields, GameData& data) {
    fields.ReadRecords("AllMonsters", data.AllMonsters, ReadMonster);
    fields.ReadRecords("AllWaveData", data.AllWaveData, ReadWave);
    fields.ReadRecords("GroupsDataInAllWaves", data.GroupsDataInAllWaves, ReadWaveGroup);
    fields.ReadRecords("HordeGroups", data.HordeGroups, ReadWaveGroup);
    fields.ReadRecords("ExtraGroups", data.ExtraGroups, ReadWaveGroup);
    fields.ReadRecords("EndlessGroups", data.EndlessGroups, ReadWaveGroup);
    fields.ReadRecords("EndlessUnitGroups", data.EndlessUnitGroups, ReadWaveUnit);
    fields.ReadReferences("EndlessEnemy", data.EndlessEnemy);
    fields.ReadRecord("EliteGroup", data.EliteGroup, ReadWaveGroup);
    fields.ReadRecords("AllWaveUnitData", data.AllWaveUnitData, ReadWaveUnit);
}

void WaveReader::ReadUnitStats(RecordFields& fields, UnitStats& stats) {
    fields.ReadTemplate("TemplatePath", stats.TemplatePath);
    fields.Read("Health", stats.Health);
    fields.Read("HealthIncreaseEachWave", stats.HealthIncreaseEachWave);
    fields.Read("Speed", stats.Speed);
    fields.Read("SpeedRandomization", stats.SpeedRandomization);
    fields.Read("Damage", stats.Damage);
    fields.Read("DamageIncreaseEachWave", stats.DamageIncreaseEachWave);
    fields.Read("CoinsDropped", stats.CoinsDropped);
    fields.Read("BaseDropChance", stats.BaseDropChance);
    fields.Read("ItemDropChance", stats.ItemDropChance);
    fields.Read("AttackCD", stats.AttackCD);
    fields.Read("knockback_resistance", stats.knockback_resistance);
    fields.Read("can_drop_consumables", stats.can_drop_consumables);
    fields.Read("always_drop_consumables", stats.always_drop_consumables);
    fields.Read("Armor", stats.Armor);
    fields.Read("ArmorIncreaseEachWave", stats.ArmorIncreaseEachWave);
    fields.Read("Remarks", stats.Remarks);
}

void WaveReader::ReadMonster(RecordFields& fields, MonsterSettings& monster) {
    fields.Read("ID", monster.ID);
    fields.Read("Nubmer", monster.Nubmer);
    fields.Read("Name", monster.Name);
    fields.ReadRecord("Settings", *monster.Settings, ReadUnitStats);
    fields.Read("Remarks", monster.Remarks);
}

void WaveReader::ReadWaveUnit(RecordFields& fields, WaveUnitData& unit) {
    fields.Read("Number", unit.Number);
    fields.ReadEnum("UnitType", unit.UnitType);
    fields.Read("min_number", unit.min_number);
    fields.Read("max_number", unit.max_number);
    fields.Read("spawn_chance", unit.spawn_chance);
    fields.Read("MonsterSettingsContent", unit.MonsterSettingsContent);
    fields.ReadReference("UnitData", unit.UnitData);
    fields.Read("Remarks", unit.Remarks);
}

void WaveReader::ReadWaveGroup(RecordFields& fields, WaveGroupData& group) {
    fields.Read("spawn_chance", group.spawn_chance);
    fields.Read("spawn_timing", group.spawn_timing);
    fields.Read("repeating", group.repeating);
    fields.Read("repeating_interval", group.repeating_interval);
    fields.Read("reduce_repeating_interval", group.reduce_repeating_interval);
    fields.Read("min_repeating_interval", group.min_repeating_interval);
    fields.Read("area", group.area);
    fields.Read("spawn_dist_away_from_edges", group.spawn_dist_away_from_edges);
    fields.Read("spawn_edge_of_map", group.spawn_edge_of_map);
    fields.Read("WaveUnitsContents", group.WaveUnitsContents);
    fields.ReadRecords("wave_units_data", group.wave_units_data, ReadWaveUnit);
    fields.Read("is_neutral", group.is_neutral);
    fields.Read("is_boss", group.is_boss);
    fields.Read("is_horde", group.is_horde);
    fields.Read("min_difficulty", group.min_difficulty);
    fields.Read("min_wave", group.min_wave);
    fields.Read("max_wave", group.max_wave);
}

void WaveReader::ReadWave(RecordFields& fields, WaveData& wave) {
    fields.Read("WaveNumber", wave.WaveNumber);
    fields.ReadRecords("GroupsData", wave.GroupsData, ReadWaveGroup);
    fields.Read("Remarks", wave.Remarks);
}

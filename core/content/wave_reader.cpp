/*
 * Maps the keys of monsters, units, groups and waves onto their structs. The readers nest:
 * ReadWave reads its groups with ReadWaveGroup, which reads its units with ReadWaveUnit, while
 * ReadMonster hands its stats to ReadUnitStats. A unit's monster is just a name during the read
 * and becomes a pointer when the links resolve, so the structs filled here must stay at their
 * addresses until then.
 */
#include "core/content/wave_reader.h"

#include "core/content/content_ranges.h"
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
    // If the key is read, the list is cleared now and filled when the links resolve. Three names
    // of which one is unknown give two entries, and a name listed twice gives the same shared
    // monster twice.
    fields.ReadReferences("EndlessEnemy", data.EndlessEnemy);
    // A single group read in place, not a list: without the key, the group already in GameData
    // stays.
    fields.ReadRecord("EliteGroup", data.EliteGroup, ReadWaveGroup);
    fields.ReadRecords("AllWaveUnitData", data.AllWaveUnitData, ReadWaveUnit);
}

// Changes only the fields whose keys are present: a new monster without "Speed" and "Damage" keeps
// 250 and 1.
void WaveReader::ReadUnitStats(RecordFields& fields, UnitStats& stats) {
    // The path is only stored and noted here; the registry lookup waits for the first call of
    // UnitStats::Template.
    fields.ReadTemplate("TemplatePath", stats.TemplatePath);
    fields.ReadInRange("Health", stats.Health, ContentRanges::HEALTH);
    fields.ReadInRange("HealthIncreaseEachWave", stats.HealthIncreaseEachWave, ContentRanges::PER_WAVE);
    fields.ReadInRange("Speed", stats.Speed, ContentRanges::SPEED);
    fields.ReadInRange("SpeedRandomization", stats.SpeedRandomization, ContentRanges::SPEED);
    fields.ReadInRange("Damage", stats.Damage, ContentRanges::DAMAGE);
    fields.ReadInRange("DamageIncreaseEachWave", stats.DamageIncreaseEachWave, ContentRanges::PER_WAVE);
    fields.ReadInRange("CoinsDropped", stats.CoinsDropped, ContentRanges::COUNT);
    fields.ReadInRange("BaseDropChance", stats.BaseDropChance, ContentRanges::CHANCE);
    fields.ReadInRange("ItemDropChance", stats.ItemDropChance, ContentRanges::CHANCE);
    // AttackCD is a float and takes SECONDS_F, while the int spawn_timing of a group takes
    // SECONDS: ReadInRange expects a range of the field's own number type.
    fields.ReadInRange("AttackCD", stats.AttackCD, ContentRanges::SECONDS_F);
    // Shares its bounds with the drop chances above and the spawn chances below, so a change to
    // CHANCE affects them all.
    fields.ReadInRange("knockback_resistance", stats.knockback_resistance, ContentRanges::CHANCE);
    fields.Read("can_drop_consumables", stats.can_drop_consumables);
    fields.Read("always_drop_consumables", stats.always_drop_consumables);
    fields.ReadInRange("Armor", stats.Armor, ContentRanges::ARMOR);
    fields.ReadInRange("ArmorIncreaseEachWave", stats.ArmorIncreaseEachWave, ContentRanges::PER_WAVE);
    fields.Read("Remarks", stats.Remarks);
}

void WaveReader::ReadMonster(RecordFields& fields, MonsterSettings& monster) {
    fields.Read("ID", monster.ID);
    // The key must match the spelling used in the content: under another spelling the value would
    // be reported as unknown and the field would stay 0.
    fields.Read("Nubmer", monster.Nubmer);
    fields.Read("Name", monster.Name);
    // MonsterSettings creates its own UnitStats, so there is an object to read into even when
    // "Settings" is absent.
    fields.ReadRecord("Settings", *monster.Settings, ReadUnitStats);
    fields.Read("Remarks", monster.Remarks);
}

void WaveReader::ReadWaveUnit(RecordFields& fields, WaveUnitData& unit) {
    fields.Read("Number", unit.Number);
    // A name that is no member of UnitKind is reported and leaves the unit an ENEMY.
    fields.ReadEnum("UnitType", unit.UnitType);
    fields.ReadInRange("min_number", unit.min_number, ContentRanges::COUNT);
    fields.ReadInRange("max_number", unit.max_number, ContentRanges::COUNT);
    fields.ReadInRange("spawn_chance", unit.spawn_chance, ContentRanges::CHANCE);
    fields.Read("MonsterSettingsContent", unit.MonsterSettingsContent);
    // Queues a link that writes into this very unit. Adding to or reordering its list before the
    // links resolve could leave that link pointing at the wrong place. An unknown name leaves
    // UnitData null.
    fields.ReadReference("UnitData", unit.UnitData);
    fields.Read("Remarks", unit.Remarks);
}

void WaveReader::ReadWaveGroup(RecordFields& fields, WaveGroupData& group) {
    fields.ReadInRange("spawn_chance", group.spawn_chance, ContentRanges::CHANCE);
    fields.ReadInRange("spawn_timing", group.spawn_timing, ContentRanges::SECONDS);
    fields.ReadInRange("repeating", group.repeating, ContentRanges::COUNT);
    // The interval and its minimum share INTERVAL, while the reduction between them is bounded by
    // SECONDS.
    fields.ReadInRange("repeating_interval", group.repeating_interval, ContentRanges::INTERVAL);
    fields.ReadInRange("reduce_repeating_interval", group.reduce_repeating_interval, ContentRanges::SECONDS);
    fields.ReadInRange("min_repeating_interval", group.min_repeating_interval, ContentRanges::INTERVAL);
    // A group without "area" keeps -1.
    fields.ReadInRange("area", group.area, ContentRanges::AREA);
    fields.ReadInRange("spawn_dist_away_from_edges", group.spawn_dist_away_from_edges, ContentRanges::DISTANCE);
    fields.Read("spawn_edge_of_map", group.spawn_edge_of_map);
    fields.Read("WaveUnitsContents", group.WaveUnitsContents);
    fields.ReadRecords("wave_units_data", group.wave_units_data, ReadWaveUnit);
    fields.Read("is_neutral", group.is_neutral);
    fields.Read("is_boss", group.is_boss);
    fields.Read("is_horde", group.is_horde);
    fields.ReadInRange("min_difficulty", group.min_difficulty, ContentRanges::LEVEL);
    fields.ReadInRange("min_wave", group.min_wave, ContentRanges::LEVEL);
    // A group with neither wave key keeps 0 and 99.
    fields.ReadInRange("max_wave", group.max_wave, ContentRanges::LEVEL);
}

void WaveReader::ReadWave(RecordFields& fields, WaveData& wave) {
    fields.Read("WaveNumber", wave.WaveNumber);
    // A list that is present replaces GroupsData as a whole; nothing is appended to earlier
    // groups.
    fields.ReadRecords("GroupsData", wave.GroupsData, ReadWaveGroup);
    fields.Read("Remarks", wave.Remarks);
}

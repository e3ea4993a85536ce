/*
 * Fills a GameData in place from one record. The effect, card and wave readers take their keys
 * from the same RecordFields first, then the remaining keys are read here, with short nested
 * records handled by a reader passed to the call. References to other records are only queued
 * along the way and resolve after the whole document is read, so they do not depend on this order.
 */
#include "core/content/game_data_reader.h"

#include "core/content/card_reader.h"
#include "core/content/content_ranges.h"
#include "core/content/effect_reader.h"
#include "core/content/game_data.h"
#include "core/content/record_fields.h"
#include "core/content/wave_reader.h"

void GameDataReader::ReadGameData(RecordFields& fields, GameData& data) {
    EffectReader::ReadEffects(fields, data);
    CardReader::ReadCards(fields, data);
    WaveReader::ReadWaveFields(fields, data);

    fields.Read("GOLDCOLOR", data.GOLDCOLOR);
    fields.Read("LevelColors", data.LevelColors);
    fields.Read("LevelTextColors", data.LevelTextColors);
    fields.Read("MaskColors", data.MaskColors);
    fields.Read("OutLineMaterial", data.OutLineMaterial);
    fields.Read("FlashMaterial", data.FlashMaterial);
    // The stats go into the object PlayerStats already points to, so that pointer must be set
    // beforehand; the same holds for AIPlayerStats below.
    fields.ReadRecord("PlayerStats", *data.PlayerStats, WaveReader::ReadUnitStats);
    fields.ReadTemplate("LocalPlayerTemplate", data.LocalPlayerTemplate);
    fields.ReadTemplate("AIPlayerTemplate", data.AIPlayerTemplate);
    fields.ReadRecord("AIPlayerStats", *data.AIPlayerStats, WaveReader::ReadUnitStats);
    fields.ReadTemplate("BurningParticles", data.BurningParticles);
    fields.ReadRecords("AllGameDifficultySettings", data.AllGameDifficultySettings, ReadDifficultySettings);
    fields.ReadRecords("AppearanceData", data.AppearanceData, CardReader::ReadAppearance);
    fields.ReadRecords("AIWeapon", data.AIWeapon, [](RecordFields& f, GameData::AIWeaponConfig& config) {
        f.Read("CardNumber", config.CardNumber);
        f.Read("WeaponIds", config.WeaponIds);
    });
    fields.Read("LimitWeaponIds", data.LimitWeaponIds);
    fields.Read("LimitPropIds", data.LimitPropIds);
    fields.Read("LimitUpgradeIds", data.LimitUpgradeIds);
}

// Each entry of the list starts as a default GameDifficultySettings, so one without "MaxEnemies"
// keeps a cap of 100.
void GameDataReader::ReadDifficultySettings(RecordFields& fields, GameDifficultySettings& settings) {
    fields.Read("DifficultyName", settings.DifficultyName);
    fields.ReadInRange("LevelTime", settings.LevelTime, ContentRanges::INTERVAL);
    fields.ReadInRange("MaxEnemies", settings.MaxEnemies, ContentRanges::ENEMY_CAP);
}

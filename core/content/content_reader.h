#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/json_fields.h"

class CardBase;
class Effect;
class ItemService;
class MeleeWeaponStats;
class RangedWeaponStats;
class WeaponStats;
struct BurningData;
class CharacterCard;
class DifficultyCard;
class GameData;
class LevelUpCard;
class ProbabilityData;
class ProgressData;
class PropCard;
class WeaponCard;
struct AppearanceData;
struct GameDifficultySettings;
struct LevelProbability;
struct MonsterSettings;
struct UnitStats;
struct WaveData;
struct WaveGroupData;
struct WaveUnitData;

/// Reads content documents into their records.
///
/// A document is a JSON object whose keys are the record's field names, letter for letter; a missing key keeps
/// the field's default, and a key the record does not have is reported. Nested records are objects, lists of
/// records are lists of objects. Enumerations are written by member name ("ENEMY", "Gun", "SHOOT"), colours as
/// "#RRGGBB" or "#RRGGBBAA". Records refer to each other by id: a wave unit's `UnitData` and the entries of
/// `EndlessEnemy` give a monster's `Name`; a character's `FirstWeapons` and a weapon's `HigherLevelCard` give
/// weapon card numbers; a card's "Effects" lists effect ids.
///
/// Effects are records of their own under "AllEffects", each with an "Id" and a "Kind" naming its class
/// ("StatEffect", "TurretEffect", …): the kind decides which further fields it has. Cards, set bonuses and
/// structures list effect ids; a starting-item effect names its card by number ("Item"). A weapon's "Stats" is a
/// nested record, ranged for SHOOT weapons and melee otherwise; scaling stats are {"StatName", "StatScale"}.
///
/// The GameData document may name further documents under "Include" (resources paths, e.g. "content/waves"):
/// their keys are read as if they stood in the main document, so each section can live in its own file. A key
/// given twice is an error; included documents do not include further ones.
///
/// Every problem is logged with the path of the field ("GameData.AllWaveData[3].GroupsData[0].spawn_timing")
/// and kept in `Issues()`; the value concerned keeps its default and the rest is read.
class ContentReader final {
public:
    ContentReader();
    ~ContentReader();
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    /// GameData from `text`, the document at resources path `path`, with its included documents. Null when a
    /// document is missing, is not valid JSON or is not an object.
    std::unique_ptr<GameData> ReadGameData(std::string_view text, const std::string& path);
    /// ProgressData from `text`; null under the same rule.
    std::unique_ptr<ProgressData> ReadProgressData(std::string_view text, const std::string& path);
    /// The item service from `text`, its elites and set effects resolved against `data`; null under the same
    /// rule.
    std::unique_ptr<ItemService> ReadItemService(std::string_view text, const std::string& path, const GameData& data);
    /// A tier-chance table from `text`; null under the same rule.
    std::unique_ptr<ProbabilityData> ReadProbabilityData(std::string_view text, const std::string& path);

    /// The problems of every document read so far, in the order met.
    const std::vector<engine::JsonIssue>& Issues() const { return m_issues; }

private:
    using Json = nlohmann::json;
    using Fields = engine::JsonFields;

    std::optional<Json> ParseObject(std::string_view text, const std::string& path);
    bool MergeIncludes(Json& document, const std::string& path);
    void Collect(const Fields& fields);

    void ReadGameDataFields(Fields& fields, const Json& node, GameData& data);
    void ReadCards(Fields& fields, const Json& node, GameData& data);
    void ReadUnitStats(Fields& fields, const Json& node, UnitStats& stats);
    void ReadMonster(Fields& fields, const Json& node, MonsterSettings& monster);
    void ReadMonsterReference(Fields& fields, const Json& node, std::string_view key,
                              std::shared_ptr<MonsterSettings>& destination);
    void ReadWaveUnit(Fields& fields, const Json& node, WaveUnitData& unit);
    void ReadWaveGroup(Fields& fields, const Json& node, WaveGroupData& group);
    void ReadWave(Fields& fields, const Json& node, WaveData& wave);
    void ReadDifficultySettings(Fields& fields, const Json& node, GameDifficultySettings& settings);
    void ReadAppearance(Fields& fields, const Json& node, AppearanceData& appearance);
    void ReadCardBase(Fields& fields, const Json& node, CardBase& card);
    void ReadWeaponCard(Fields& fields, const Json& node, WeaponCard& card);
    void ReadCharacterCard(Fields& fields, const Json& node, CharacterCard& card);
    void ReadPropCard(Fields& fields, const Json& node, PropCard& card);
    void ReadDifficultyCard(Fields& fields, const Json& node, DifficultyCard& card);
    void ReadLevelUpCard(Fields& fields, const Json& node, LevelUpCard& card);
    void ReadLevelProbability(Fields& fields, const Json& node, LevelProbability& probability);
    void ReadEffects(Fields& fields, const Json& node, GameData& data);
    std::shared_ptr<Effect> ReadEffect(Fields& fields, const Json& node);
    void ReadEffectBase(Fields& fields, const Json& node, Effect& effect);
    void ReadEffectReferences(Fields& fields, const Json& node, std::string_view key,
                              std::vector<std::shared_ptr<Effect>>& destination);
    void ReadWeaponStats(Fields& fields, const Json& node, WeaponStats& stats);
    void ReadRangedWeaponStats(Fields& fields, const Json& node, RangedWeaponStats& stats);
    void ReadMeleeWeaponStats(Fields& fields, const Json& node, MeleeWeaponStats& stats);
    void ReadBurningData(Fields& fields, const Json& node, BurningData& burning);
    std::shared_ptr<RangedWeaponStats> ReadRangedStatsRecord(Fields& fields, const Json& node, std::string_view key);

    std::vector<engine::JsonIssue> m_issues;
    // Lookups of the GameData being read, for the references between its records.
    std::map<std::string, std::shared_ptr<MonsterSettings>, std::less<>> m_monsters;
    std::map<int, std::shared_ptr<WeaponCard>> m_weapons;
    std::map<std::string, std::shared_ptr<Effect>, std::less<>> m_effects;
    std::map<int, std::shared_ptr<CardBase>> m_cards;
    /// References made before their targets were read: resolved once every record is known.
    std::vector<std::function<void()>> m_pendingReferences;
};

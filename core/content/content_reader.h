#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/content/content_links.h"
#include "engine/io/json_fields.h"

class GameData;
class ItemService;
class ProbabilityData;
class ProgressData;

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
/// ("StatEffect", "TurretEffect", …): the kind's reader, found in `EffectKindRegistry`, reads its further fields.
/// Cards, set bonuses and structures list effect ids; a starting-item effect names its card by number ("Item").
/// A weapon's "Stats" is a nested record, ranged for SHOOT weapons and melee otherwise; scaling stats are
/// {"StatName", "StatScale"}.
///
/// The GameData document may name further documents under "Include" (resources paths, e.g. "content/waves"):
/// their keys are read as if they stood in the main document, so each section can live in its own file. A key
/// given twice is an error; included documents do not include further ones.
///
/// The records of each family are read by their own reader (`GameDataReader`, `EffectReader`, `CardReader`,
/// `WaveReader`, `WeaponStatsReader`) through `RecordFields`. Every problem is logged with the path of the
/// field ("GameData.AllWaveData[3].GroupsData[0].spawn_timing") and kept in `Issues()`; the value concerned
/// keeps its default and the rest is read. Numbers keep to the bounds of their family (`ContentRanges`): one
/// outside is reported the same way and brought to the nearer bound. The object templates the records name are
/// kept in `Templates()`.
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
    /// The templates the records of every document read so far name, with the paths of their fields.
    const std::vector<ContentLinks::NamedTemplate>& Templates() const { return m_links.Templates(); }

private:
    using Json = nlohmann::json;

    std::optional<Json> ParseObject(std::string_view text, const std::string& path);
    bool MergeIncludes(Json& document, const std::string& path);
    void Collect(const engine::JsonFields& fields);

    std::vector<engine::JsonIssue> m_issues;
    ContentLinks m_links;
};

/*
 * Turns the JSON text of a content document into its record object. Each public method parses the
 * text to an object, reads its keys through a `RecordFields` and copies the issues found into
 * `m_issues`. `m_links` is shared by the calls on one reader and gathers the references and
 * template names the records give. Where a document refers to other records, the references are
 * resolved only after the document has been read. A null result means the document could not be
 * used as a whole; a bad single value only leaves an issue.
 */
#include "core/content/content_reader.h"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "combat/effects/suit_card_effect.h"
#include "combat/items/item_service.h"
#include "core/content/content_ranges.h"
#include "core/content/game_data.h"
#include "core/content/game_data_reader.h"
#include "core/content/probability_data.h"
#include "core/content/progress_data.h"
#include "core/content/record_fields.h"
#include "engine/io/resources.h"

namespace {

using Json = nlohmann::json;
using Fields = engine::JsonFields;

constexpr std::string_view INCLUDE_KEY = "Include";

}  // namespace

ContentReader::ContentReader() = default;
ContentReader::~ContentReader() = default;

std::unique_ptr<GameData> ContentReader::ReadGameData(std::string_view text, const std::string& path) {
    std::optional<Json> document = ParseObject(text, path);
    // Includes are merged before any field is read, so the record readers see a single object. One
    // include that is missing or unreadable makes the whole result null.
    if (!document || !MergeIncludes(*document, path)) return nullptr;
    auto data = std::make_unique<GameData>();
    RecordFields fields(Fields("GameData"), *document, m_links);
    GameDataReader::ReadGameData(fields, *data);
    // Follows the full read, so a record can name another that stands later in the document or in
    // another include.
    m_links.Resolve(*data);
    fields.ReportUnknownKeys();
    Collect(fields.Fields());
    return data;
}

std::unique_ptr<ProgressData> ContentReader::ReadProgressData(std::string_view text, const std::string& path) {
    std::optional<Json> document = ParseObject(text, path);
    if (!document) return nullptr;
    auto data = std::make_unique<ProgressData>();
    RecordFields fields(Fields("ProgressData"), *document, m_links);
    fields.ReadRecord("EnemyScaling", data->EnemyScaling, [](RecordFields& f, EnemyScaling& scaling) {
        f.ReadInRange("Health", scaling.Health, ContentRanges::FACTOR);
        f.ReadInRange("Damage", scaling.Damage, ContentRanges::FACTOR);
        f.ReadInRange("Speed", scaling.Speed, ContentRanges::FACTOR);
    });
    fields.ReportUnknownKeys();
    // `Collect` copies the issues present at that moment, so it has to come after the last read
    // and after the report of unknown keys.
    Collect(fields.Fields());
    return data;
}

std::unique_ptr<ProbabilityData> ContentReader::ReadProbabilityData(std::string_view text, const std::string& path) {
    std::optional<Json> document = ParseObject(text, path);
    if (!document) return nullptr;
    auto data = std::make_unique<ProbabilityData>();
    RecordFields fields(Fields("ProbabilityData"), *document, m_links);
    fields.ReadRecords("LevelProbabilities", data->LevelProbabilities,
                       [](RecordFields& f, LevelProbability& probability) {
                           f.ReadInRange("Level", probability.Level, ContentRanges::LEVEL);
                           f.ReadInRange("Probability", probability.Probability, ContentRanges::CHANCE);
                       });
    fields.ReportUnknownKeys();
    Collect(fields.Fields());
    return data;
}

std::unique_ptr<ItemService> ContentReader::ReadItemService(std::string_view text, const std::string& path,
                                                            const GameData& data) {
    std::optional<Json> document = ParseObject(text, path);
    if (!document) return nullptr;
    auto service = std::make_unique<ItemService>();
    RecordFields fields(Fields("ItemService"), *document, m_links);
    fields.ReadReferences("Elites", service->Elites);
    fields.ReadTemplate("PickTemplate", service->PickTemplate);
    fields.ReadRecords("Sets", service->Sets, [](RecordFields& f, SuitCardEffect& set) {
        f.ReadEnum("WeaponClass", set.WeaponClass);
        f.Read("Remarks", set.Remarks);
        f.ReadRecords("SetBonuses", set.SetBonuses,
                      [](RecordFields& tier, SetEffects& effects) { tier.ReadReferences("Effects", effects.Effects); });
    });
    fields.Read("StatMaxHpSprite", service->StatMaxHpSprite);
    fields.Read("BoxSprite", service->BoxSprite);
    fields.Read("LegendaryBoxSprite", service->LegendaryBoxSprite);
    // The ids in this document belong to records of `data`, so links are resolved against it and
    // not against the service just read.
    m_links.Resolve(data);
    fields.ReportUnknownKeys();
    Collect(fields.Fields());
    return service;
}

// Issues are collected on success and on failure alike, so an empty result still leaves its reason
// in `m_issues`. They carry the document's resources path, since no record exists yet to name a
// field of. Text such as `[1, 2]` parses but is not an object, and gives an empty result too.
std::optional<nlohmann::json> ContentReader::ParseObject(std::string_view text, const std::string& path) {
    Fields file(path);
    std::optional<Json> document = file.Parse(text);
    if (document && !file.ExpectObject(*document)) document.reset();
    Collect(file);
    return document;
}

// Returns false only when an included document could not be loaded or parsed. A repeated key or a
// nested include is reported but leaves the result true, and the value met first is kept.
bool ContentReader::MergeIncludes(Json& document, const std::string& path) {
    Fields index(path);
    std::vector<std::string> includes;
    index.Read(document, INCLUDE_KEY, includes);
    // Taken out before the records are read, as the list is no field of `GameData` and would count
    // as an unknown key.
    document.erase(std::string(INCLUDE_KEY));
    // Remembers which document gave each key. It starts with the main document's keys, so these
    // win over included ones; between two includes, the one listed first wins.
    std::map<std::string, std::string, std::less<>> sourceOfKey;
    for (auto it = document.begin(); it != document.end(); ++it)
        sourceOfKey.emplace(it.key(), path);

    bool complete = true;
    for (const std::string& include : includes) {
        std::optional<std::string> text = engine::Resources::LoadText(include);
        if (!text) {
            index.Report(INCLUDE_KEY, fmt::format("no document at resources path \"{}\"", include));
            // The loop goes on after a failure, so one run reports the problems of the remaining
            // includes as well.
            complete = false;
            continue;
        }
        std::optional<Json> part = ParseObject(*text, include);
        if (!part) {
            complete = false;
            continue;
        }
        Fields partFields(include);
        for (auto it = part->begin(); it != part->end(); ++it) {
            if (it.key() == INCLUDE_KEY) {
                partFields.Report(it.key(), "included documents cannot include further ones");
            } else if (auto source = sourceOfKey.find(it.key()); source != sourceOfKey.end()) {
                partFields.Report(it.key(), fmt::format("already given in \"{}\"", source->second));
            } else {
                sourceOfKey.emplace(it.key(), include);
                document[it.key()] = std::move(*it);
            }
        }
        Collect(partFields);
    }
    Collect(index);
    return complete;
}

// Appends without looking for duplicates: pass each `JsonFields` once, after its last report, or
// its issues appear twice.
void ContentReader::Collect(const engine::JsonFields& fields) {
    m_issues.insert(m_issues.end(), fields.Issues().begin(), fields.Issues().end());
}

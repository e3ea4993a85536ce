/*
 * Checks content records against the rules a run relies on and returns the breaches as a list of
 * problems, each with the path of its field. The `Validate` overloads work on records already in
 * memory; the asset methods load a document, read it with a fresh `ContentReader`, validate the
 * result and merge in the reader's own issues. The check functions append to a shared list and
 * carry on after a problem, so one run shows as many as it can. `ValidateResources` ties the
 * assets together and reads the game data first, because the item service and the terms are
 * checked against it.
 */
#include "core/content/content_validator.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/items/item_service.h"
#include "core/content/card_content_validator.h"
#include "core/content/content_reader.h"
#include "core/content/game_data.h"
#include "core/content/progress_data.h"
#include "core/run/player_run_data.h"
#include "engine/core/templates.h"
#include "engine/io/json_fields.h"
#include "engine/io/resources.h"

namespace {

using Problem = ContentValidator::Problem;
using Problems = std::vector<Problem>;

// Paths built here and in `Element` must be spelled as the reader spells them, e.g.
// "GameData.AllWaveData[3].GroupsData", because `WithoutReported` matches the two by exact text.
std::string Field(std::string_view path, std::string_view key) {
    return fmt::format("{}.{}", path, key);
}
std::string Element(std::string_view path, size_t index) {
    return fmt::format("{}[{}]", path, index);
}

void Add(Problems& out, std::string path, std::string message) {
    out.push_back(Problem{std::move(path), std::move(message)});
}

// Both ends are allowed. The condition is written as a negated range so that NaN, for which every
// comparison is false, is reported too.
void CheckChance(Problems& out, const std::string& path, float chance) {
    if (!(chance >= 0.0f && chance <= 1.0f)) Add(out, path, fmt::format("{} is not a chance in [0, 1]", chance));
}

// The minimum itself passes: with a minimum of 1, the value 1 is accepted and 0 is reported.
void CheckAtLeast(Problems& out, const std::string& path, int value, int minimum) {
    if (value < minimum) Add(out, path, fmt::format("{} is below {}", value, minimum));
}

/// Groups and units of the wave tables are complete; the endless and elite shapes get their units and monsters
/// when the run builds them.
enum class Role { COMPLETE, SHAPE };

// Monsters must name a template, while the player's and AI player's stats are checked with
// `needsTemplate` false. Health starts at 1; speed, its randomization and the coins may be 0.
void CheckStats(Problems& out, const std::string& path, const UnitStats& stats, bool needsTemplate) {
    if (needsTemplate && stats.TemplatePath.empty()) Add(out, Field(path, "TemplatePath"), "no template path");
    CheckAtLeast(out, Field(path, "Health"), stats.Health, 1);
    CheckAtLeast(out, Field(path, "Speed"), stats.Speed, 0);
    CheckAtLeast(out, Field(path, "SpeedRandomization"), stats.SpeedRandomization, 0);
    CheckAtLeast(out, Field(path, "CoinsDropped"), stats.CoinsDropped, 0);
    CheckChance(out, Field(path, "BaseDropChance"), stats.BaseDropChance);
    CheckChance(out, Field(path, "ItemDropChance"), stats.ItemDropChance);
    CheckChance(out, Field(path, "knockback_resistance"), stats.knockback_resistance);
}

void CheckUnit(Problems& out, const std::string& path, const WaveUnitData& unit, Role role) {
    // A shape may leave its monster open, so only a complete unit is reported for a null
    // `UnitData`.
    if (role == Role::COMPLETE && !unit.UnitData) Add(out, Field(path, "UnitData"), "names no monster");
    if (unit.UnitType == UnitKind::PLAYER || unit.UnitType == UnitKind::STRUCTURE) {
        Add(out, Field(path, "UnitType"), "players and structures are not spawned by waves");
    }
    CheckAtLeast(out, Field(path, "min_number"), unit.min_number, 0);
    // Equal bounds are fine and give a fixed number. Since `min_number` is held to 0 or more, this
    // comparison also catches a negative maximum: 0 and -1 are reported here.
    if (unit.min_number > unit.max_number) {
        Add(out, Field(path, "max_number"), fmt::format("{} is below min_number {}", unit.max_number, unit.min_number));
    }
    CheckChance(out, Field(path, "spawn_chance"), unit.spawn_chance);
}

void CheckGroup(Problems& out, const std::string& path, const WaveGroupData& group, Role role) {
    CheckChance(out, Field(path, "spawn_chance"), group.spawn_chance);
    CheckAtLeast(out, Field(path, "spawn_timing"), group.spawn_timing, 0);
    CheckAtLeast(out, Field(path, "repeating"), group.repeating, 0);
    // Both interval minimums are checked whatever `repeating` says, so a group that does not
    // repeat still needs intervals of at least 1.
    CheckAtLeast(out, Field(path, "repeating_interval"), group.repeating_interval, 1);
    CheckAtLeast(out, Field(path, "reduce_repeating_interval"), group.reduce_repeating_interval, 0);
    CheckAtLeast(out, Field(path, "min_repeating_interval"), group.min_repeating_interval, 1);
    // The value -1 is the one negative number accepted. Zero and, say, -5 are reported, and any
    // positive size passes.
    if (group.area != -1 && group.area <= 0) {
        Add(out, Field(path, "area"), fmt::format("{} is neither -1 nor a size", group.area));
    }
    CheckAtLeast(out, Field(path, "spawn_dist_away_from_edges"), group.spawn_dist_away_from_edges, 0);
    // Levels count from 0, so the highest one accepted is `DIFFICULTY_COUNT` - 1. `CheckWaves`
    // uses the same number as an index into the difficulty settings.
    if (group.min_difficulty < 0 || group.min_difficulty >= ContentValidator::DIFFICULTY_COUNT) {
        Add(out, Field(path, "min_difficulty"), fmt::format("{} is no difficulty level", group.min_difficulty));
    }
    if (group.min_wave > group.max_wave) {
        Add(out, Field(path, "max_wave"), fmt::format("{} is below min_wave {}", group.max_wave, group.min_wave));
    }
    // Reported at the group's own path, as neither flag is wrong by itself.
    if (group.is_boss && group.is_neutral) Add(out, path, "a group cannot be both a boss and a neutral group");
    // An empty unit list is a problem for a complete group only; for a shape the loop below simply
    // has nothing to do.
    if (role == Role::COMPLETE && group.wave_units_data.empty()) Add(out, Field(path, "wave_units_data"), "no units");

    std::string units = Field(path, "wave_units_data");
    for (size_t i = 0; i < group.wave_units_data.size(); ++i) {
        const WaveUnitData& unit = group.wave_units_data[i];
        std::string unitPath = Element(units, i);
        CheckUnit(out, unitPath, unit, role);
        // The timer starts boss and neutral groups by the group's flag, but the spawner pools units by their kind.
        if (group.is_boss && unit.UnitType != UnitKind::BOSS) {
            Add(out, Field(unitPath, "UnitType"), "a boss group spawns BOSS units only");
        }
        // The kind rules hold for shapes as well, and only bind flagged groups: one that is
        // neither boss nor neutral may hold any kind that `CheckUnit` accepts.
        if (group.is_neutral && unit.UnitType != UnitKind::NEUTRAL) {
            Add(out, Field(unitPath, "UnitType"), "a neutral group spawns NEUTRAL units only");
        }
    }
}

// An empty list passes here without a problem. Where a list must hold something, the caller pairs
// this with `CheckNotEmpty`.
void CheckGroups(Problems& out, const std::string& path, const std::vector<WaveGroupData>& groups, Role role) {
    for (size_t i = 0; i < groups.size(); ++i)
        CheckGroup(out, Element(path, i), groups[i], role);
}

// `why` ends the message, so it should read on from "is empty; ", as in "is empty; waves need
// monsters".
void CheckNotEmpty(Problems& out, const std::string& path, size_t size, std::string_view why) {
    if (size == 0) Add(out, path, fmt::format("is empty; {}", why));
}

// Waves of a regular run, which the difficulties' wave tables and the wave table must agree with.
size_t RegularWaves() {
    // The count is raised to at least 0 before the cast, because a negative int would turn into a
    // huge `size_t`.
    return static_cast<size_t>(std::max(PlayerRunData::RegularWaveCount, 0));
}

// Checks the two lists that run parallel to the difficulty levels: the settings, with the seconds
// of each wave, and the difficulty cards. The position in either list is the level, so the order
// of entries matters as much as their number.
void CheckDifficulties(Problems& out, const GameData& data) {
    const std::string settingsPath = "GameData.AllGameDifficultySettings";
    const auto& settings = data.AllGameDifficultySettings;
    if (settings.size() != static_cast<size_t>(ContentValidator::DIFFICULTY_COUNT)) {
        Add(out, settingsPath,
            fmt::format("holds {} entries; one per difficulty ({}) is needed", settings.size(),
                        ContentValidator::DIFFICULTY_COUNT));
    }
    for (size_t i = 0; i < settings.size(); ++i) {
        std::string path = Element(settingsPath, i);
        const std::vector<int>& times = settings[i].LevelTime;
        if (times.empty()) Add(out, Field(path, "LevelTime"), "no waves");
        // Entry 0 is compared with itself and always passes. A later entry can break this rule and
        // the next one together: with 20 regular waves and 20 in the first entry, an entry of 19
        // gets two problems at one path. Both are kept, as only the reader's issues suppress
        // others.
        if (times.size() != settings[0].LevelTime.size()) {
            Add(out, Field(path, "LevelTime"),
                fmt::format("holds {} waves where the first difficulty holds {}", times.size(),
                            settings[0].LevelTime.size()));
        }
        if (times.size() != RegularWaves()) {
            Add(out, Field(path, "LevelTime"),
                fmt::format("holds {} waves where a regular run has {}", times.size(), RegularWaves()));
        }
        // Each wave needs a length of at least one second, reported at its own index.
        for (size_t w = 0; w < times.size(); ++w)
            CheckAtLeast(out, Element(Field(path, "LevelTime"), w), times[w], 1);
        CheckAtLeast(out, Field(path, "MaxEnemies"), settings[i].MaxEnemies, 1);
    }

    const std::string cardsPath = "GameData.AllDifficulty";
    if (data.AllDifficulty.size() != static_cast<size_t>(ContentValidator::DIFFICULTY_COUNT)) {
        Add(out, cardsPath,
            fmt::format("holds {} cards; one per difficulty ({}) is needed", data.AllDifficulty.size(),
                        ContentValidator::DIFFICULTY_COUNT));
    }
    for (size_t i = 0; i < data.AllDifficulty.size(); ++i) {
        const auto& card = data.AllDifficulty[i];
        // Null cards are passed over here because `CheckCards` reports them. The card at index 2
        // must have `DifficultyLevel` 2, and so on.
        if (card && card->DifficultyLevel != static_cast<int>(i)) {
            Add(out, Field(Element(cardsPath, i), "DifficultyLevel"),
                fmt::format("{} where the card's index asks for {}", card->DifficultyLevel, i));
        }
    }
}

// Checks the size of the wave table, then the groups of each wave, then the rules that need the
// wave lengths from the difficulty settings. Those last rules cover regular waves only.
void CheckWaves(Problems& out, const GameData& data) {
    const std::string wavesPath = "GameData.AllWaveData";
    if (data.AllWaveData.size() < static_cast<size_t>(ContentValidator::MIN_WAVE_COUNT)) {
        Add(out, wavesPath,
            fmt::format("holds {} waves; a run needs at least {}", data.AllWaveData.size(),
                        ContentValidator::MIN_WAVE_COUNT));
    }
    // The first endless wave follows the regular ones: the wave timer starts endless waves at the table's last entry.
    if (data.AllWaveData.size() != RegularWaves() + 1) {
        Add(out, wavesPath,
            fmt::format("holds {} waves; the {} of a regular run and the first endless wave make {}",
                        data.AllWaveData.size(), RegularWaves(), RegularWaves() + 1));
    }
    // Here the number comes from the first difficulty's `LevelTime`, the table the lengths below
    // are read from. Without settings it is 0, which skips both the timing rule and the boss rule.
    size_t regularWaves =
        data.AllGameDifficultySettings.empty() ? 0 : data.AllGameDifficultySettings[0].LevelTime.size();
    for (size_t w = 0; w < data.AllWaveData.size(); ++w) {
        const WaveData& wave = data.AllWaveData[w];
        std::string path = Element(wavesPath, w);
        std::string groupsPath = Field(path, "GroupsData");
        CheckNotEmpty(out, groupsPath, wave.GroupsData.size(), "the wave spawns nothing");
        CheckGroups(out, groupsPath, wave.GroupsData, Role::COMPLETE);
        // Waves from this index on have no length in the first difficulty, so there is no end to
        // measure a group's timing against.
        if (w >= regularWaves) continue;
        // A group whose second comes after the wave's last second never spawns.
        for (size_t g = 0; g < wave.GroupsData.size(); ++g) {
            const WaveGroupData& group = wave.GroupsData[g];
            // Boss groups are exempt from the timing rule.
            if (group.is_boss) continue;
            // Takes the longest version of this wave among the difficulties from the group's
            // minimum upwards, so a group is reported only when it fits none of them. With lengths
            // 20, 30 and 25 and `min_difficulty` 1 the longest is 30: a timing of 29 passes and 30
            // is reported.
            int longest = 0;
            // A negative minimum starts at 0, since the cast would otherwise give a huge index. A
            // minimum beyond the settings leaves `longest` at 0, and then no timing problem is
            // added.
            for (size_t d = static_cast<size_t>(std::max(group.min_difficulty, 0));
                 d < data.AllGameDifficultySettings.size(); ++d) {
                const std::vector<int>& times = data.AllGameDifficultySettings[d].LevelTime;
                // Difficulties may hold unequal numbers of waves at this point, as that is only
                // reported elsewhere, so the index is tested for each of them.
                if (w < times.size()) longest = std::max(longest, times[w]);
            }
            if (longest > 0 && group.spawn_timing >= longest) {
                Add(out, Field(Element(groupsPath, g), "spawn_timing"),
                    fmt::format("second {} is past the end of the wave ({} s)", group.spawn_timing, longest));
            }
        }
    }
    // Both tests guard the index below: 0 would wrap around when 1 is subtracted, and more waves
    // than the table holds would read past its end.
    if (regularWaves > 0 && regularWaves <= data.AllWaveData.size()) {
        const WaveData& last = data.AllWaveData[regularWaves - 1];
        // A wave without groups also counts as having no boss, so it gets this problem besides the
        // one for being empty.
        if (std::ranges::none_of(last.GroupsData, &WaveGroupData::is_boss)) {
            Add(out, Element(wavesPath, regularWaves - 1), "the last wave of a run has no boss group");
        }
    }
}

void CheckColors(Problems& out, const GameData& data) {
    size_t tiers = data.LevelColors.size();
    // Tiers serve as indices and index 0 counts too, so the table needs one colour more than the
    // highest tier.
    size_t needed = static_cast<size_t>(ContentValidator::MAX_TIER) + 1;
    if (tiers < needed) {
        Add(out, "GameData.LevelColors",
            fmt::format("holds {} colours; tiers up to {} need {}", tiers, ContentValidator::MAX_TIER, needed));
    }
    // The text and mask colours are measured against the number of `LevelColors` present, not the
    // number needed. If `LevelColors` is too short, equally short companions add no problems of
    // their own.
    if (data.LevelTextColors.size() < tiers) {
        Add(out, "GameData.LevelTextColors",
            fmt::format("holds {} colours, fewer than LevelColors ({})", data.LevelTextColors.size(), tiers));
    }
    if (data.MaskColors.size() < tiers) {
        Add(out, "GameData.MaskColors",
            fmt::format("holds {} colours, fewer than LevelColors ({})", data.MaskColors.size(), tiers));
    }
}

void CheckMonsters(Problems& out, const GameData& data) {
    const std::string monstersPath = "GameData.AllMonsters";
    CheckNotEmpty(out, monstersPath, data.AllMonsters.size(), "waves need monsters");
    // Both maps keep the index of the first monster with an ID or name. `emplace` leaves that
    // entry alone on a repeat, so a third monster of the same ID is also pointed to the first.
    std::map<int, size_t> ids;
    std::map<std::string, size_t, std::less<>> names;
    for (size_t i = 0; i < data.AllMonsters.size(); ++i) {
        std::string path = Element(monstersPath, i);
        const auto& monster = data.AllMonsters[i];
        if (!monster) {
            Add(out, path, "no monster");
            continue;
        }
        if (auto [it, fresh] = ids.emplace(monster->ID, i); !fresh) {
            Add(out, Field(path, "ID"),
                fmt::format("{} is also the ID of {}[{}]", monster->ID, monstersPath, it->second));
        }
        // Empty names never enter the map. Two nameless monsters are thus reported as nameless,
        // not as sharing a name.
        if (monster->Name.empty()) {
            Add(out, Field(path, "Name"), "no name; waves and spawning enemies find monsters by name");
        } else if (auto [it, fresh] = names.emplace(monster->Name, i); !fresh) {
            Add(out, Field(path, "Name"),
                fmt::format("\"{}\" is also the name of {}[{}]", monster->Name, monstersPath, it->second));
        }
        if (!monster->Settings) {
            Add(out, Field(path, "Settings"), "no stats");
        } else {
            CheckStats(out, Field(path, "Settings"), *monster->Settings, true);
        }
    }
}

// The three lists are the parts endless waves are put together from, so none may be empty. Groups
// and units are checked as shapes, while an entry of `EndlessEnemy` has to refer to a monster.
void CheckEndless(Problems& out, const GameData& data) {
    const std::string why = "endless waves are built from it";
    CheckNotEmpty(out, "GameData.EndlessGroups", data.EndlessGroups.size(), why);
    CheckNotEmpty(out, "GameData.EndlessUnitGroups", data.EndlessUnitGroups.size(), why);
    CheckNotEmpty(out, "GameData.EndlessEnemy", data.EndlessEnemy.size(), why);
    CheckGroups(out, "GameData.EndlessGroups", data.EndlessGroups, Role::SHAPE);
    for (size_t i = 0; i < data.EndlessUnitGroups.size(); ++i) {
        CheckUnit(out, Element("GameData.EndlessUnitGroups", i), data.EndlessUnitGroups[i], Role::SHAPE);
    }
    for (size_t i = 0; i < data.EndlessEnemy.size(); ++i) {
        if (!data.EndlessEnemy[i]) Add(out, Element("GameData.EndlessEnemy", i), "names no monster");
    }
}

/// Every card of every kind, with its path, for the checks that span kinds.
std::vector<std::pair<std::string, const CardBase*>> AllCards(const GameData& data) {
    // Null cards stay in the list so that the caller can report them at their path. The pointers
    // are borrowed from `data`, which must outlive the result.
    std::vector<std::pair<std::string, const CardBase*>> cards;
    auto add = [&](std::string_view listPath, const auto& list) {
        for (size_t i = 0; i < list.size(); ++i)
            cards.emplace_back(Element(listPath, i), list[i].get());
    };
    add("GameData.AllCharacter", data.AllCharacter);
    add("GameData.AllWeapon", data.AllWeapon);
    add("GameData.AllProp", data.AllProp);
    add("GameData.AllDifficulty", data.AllDifficulty);
    add("GameData.AllLevelUpCards", data.AllLevelUpCards);
    return cards;
}

// Tier 0 is refused although the colour tables have an entry for index 0.
void CheckTier(Problems& out, const std::string& path, int tier) {
    if (tier < 1 || tier > ContentValidator::MAX_TIER) {
        Add(out, path, fmt::format("{} is no tier (1 to {})", tier, ContentValidator::MAX_TIER));
    }
}

// Null cards are left out. An empty result means there are no cards of the kind, which
// `CheckIdList` takes as a reason not to look numbers up.
template <class Card>
std::set<int> CardNumbers(const std::vector<std::shared_ptr<Card>>& cards) {
    std::set<int> numbers;
    for (const auto& card : cards) {
        if (card) numbers.insert(card->CardNumber);
    }
    return numbers;
}

/// The first tier of each weapon's line, found by following `HigherLevelCard` back. The walk is bounded: a chain
/// authored in a loop has no first tier (and is reported as a tier out of step).
std::map<const CardBase*, const CardBase*> WeaponLineStarts(const GameData& data) {
    // Turns the links round, from each higher card to the one that names it. For tiers A, B and C
    // in a row it holds B to A and C to B, so all three walk back to A. If two cards name the same
    // next tier, the later one in `AllWeapon` is kept.
    std::map<const CardBase*, const CardBase*> lower;
    for (const auto& card : data.AllWeapon) {
        // `lock` gives null for a card without a next tier, which then adds no entry.
        if (std::shared_ptr<WeaponCard> higher = card ? card->HigherLevelCard.lock() : nullptr)
            lower[higher.get()] = card.get();
    }
    std::map<const CardBase*, const CardBase*> starts;
    for (const auto& card : data.AllWeapon) {
        if (!card) continue;
        const CardBase* start = card.get();
        for (size_t steps = 0; lower.contains(start) && steps < data.AllWeapon.size(); ++steps)
            start = lower.at(start);
        starts[card.get()] = start;
    }
    return starts;
}

// Checks rules across the kinds first, that is missing cards, shared numbers and shared names, and
// then the fields particular to characters, weapons, props and level-up cards. The later loops
// skip null cards because the first has already reported them.
void CheckCards(Problems& out, const GameData& data) {
    // One map serves all kinds, so a prop and a weapon may not share a card number either.
    std::map<int, std::string> numbers;
    // The tiers of one weapon line share their name (locks, unlock tiles, stacks and muzzle particles go by it);
    // any other two cards of one name are an error.
    struct Named {
        std::string path;
        // The first card of the weapon line, or the card itself when it is no weapon. Only its
        // identity is compared.
        const CardBase* line;
    };
    std::map<std::string, Named, std::less<>> names;
    const std::map<const CardBase*, const CardBase*> lineStarts = WeaponLineStarts(data);
    for (const auto& [path, card] : AllCards(data)) {
        if (!card) {
            Add(out, path, "no card");
            continue;
        }
        if (auto [it, fresh] = numbers.emplace(card->CardNumber, path); !fresh) {
            Add(out, Field(path, "CardNumber"),
                fmt::format("{} is also the number of {}", card->CardNumber, it->second));
        }
        auto start = lineStarts.find(card);
        // Two tiers of a weapon called "Pistol" both have the first tier as their line and pass. A
        // prop called "Pistol" is its own line, so it is reported with the path of the weapon that
        // entered the name first.
        const CardBase* line = start != lineStarts.end() ? start->second : card;
        if (card->ItemName.empty()) {
            Add(out, Field(path, "ItemName"), "no name; it is the stem of the card's preference keys");
        } else if (auto [it, fresh] = names.emplace(card->ItemName, Named{path, line});
                   !fresh && it->second.line != line) {
            Add(out, Field(path, "ItemName"),
                fmt::format("\"{}\" is also the name of {}", card->ItemName, it->second.path));
        }
    }

    std::set<int> characters = CardNumbers(data.AllCharacter);
    for (size_t i = 0; i < data.AllCharacter.size(); ++i) {
        const auto& card = data.AllCharacter[i];
        if (!card) continue;
        std::string path = Element("GameData.AllCharacter", i);
        for (size_t w = 0; w < card->FirstWeapons.size(); ++w) {
            if (!card->FirstWeapons[w]) Add(out, Element(Field(path, "FirstWeapons"), w), "no weapon");
        }
        // `MixLimit` holds card numbers, not references, so each is looked up among the
        // characters. A number that belongs to a card of another kind is reported as well.
        for (size_t m = 0; m < card->MixLimit.size(); ++m) {
            if (!characters.contains(card->MixLimit[m])) {
                Add(out, Element(Field(path, "MixLimit"), m),
                    fmt::format("no character has card number {}", card->MixLimit[m]));
            }
        }
    }
    for (size_t i = 0; i < data.AllWeapon.size(); ++i) {
        const auto& card = data.AllWeapon[i];
        if (!card) continue;
        std::string path = Element("GameData.AllWeapon", i);
        CheckTier(out, Field(path, "WeaponLevel"), card->WeaponLevel);
        // The name check above lets one line share a name but does not require it; this comparison
        // with the next tier does.
        if (std::shared_ptr<WeaponCard> higher = card->HigherLevelCard.lock();
            higher && higher->ItemName != card->ItemName) {
            Add(out, Field(path, "HigherLevelCard"),
                fmt::format("the next tier is named \"{}\", not \"{}\": a weapon keeps its name across its tiers",
                            higher->ItemName, card->ItemName));
        }
        // One tier up at each step also rules out a chain that comes back to itself.
        if (std::shared_ptr<WeaponCard> higher = card->HigherLevelCard.lock();
            higher && higher->WeaponLevel != card->WeaponLevel + 1) {
            // For a loop of a tier 1 and a tier 2 card, the link from 1 to 2 passes, but the link
            // back leads to tier 1 where 3 is due, so it is reported.
            Add(out, Field(path, "HigherLevelCard"),
                fmt::format("tier {} does not follow tier {}", higher->WeaponLevel, card->WeaponLevel));
        }
    }
    for (size_t i = 0; i < data.AllProp.size(); ++i) {
        if (data.AllProp[i])
            CheckTier(out, Field(Element("GameData.AllProp", i), "PropLevel"), data.AllProp[i]->PropLevel);
    }
    for (size_t i = 0; i < data.AllLevelUpCards.size(); ++i) {
        if (data.AllLevelUpCards[i]) {
            CheckTier(out, Field(Element("GameData.AllLevelUpCards", i), "LevelUpCardLevel"),
                      data.AllLevelUpCards[i]->LevelUpCardLevel);
        }
    }
}

/// A comma-separated list of card numbers; when cards of the kind exist, each number must be one of theirs.
void CheckIdList(Problems& out, const std::string& path, std::string_view list, const std::set<int>& known,
                 std::string_view kind) {
    // An empty list, or one of only spaces and tabs, is accepted as naming no cards. This comes
    // first because a list of blanks would otherwise reach the parser as one piece.
    if (std::ranges::all_of(list, [](char c) { return c == ' ' || c == '\t'; })) return;
    size_t index = 0;
    // Pieces are counted from 0, including those that fail, so the number in a message gives the
    // place in the list. In "12,,30" the empty text between the commas is piece 1 and 30 is piece
    // 2.
    for (auto piece : std::views::split(list, ',')) {
        std::string_view text(piece.begin(), piece.end());
        std::optional<int> id = GameData::ParseLimitId(text);
        if (!id) {
            Add(out, path, fmt::format("piece {} \"{}\" is not a card number", index, text));
        } else if (!known.empty() && !known.contains(*id)) {
            Add(out, path, fmt::format("piece {}: no {} has card number {}", index, kind, *id));
        }
        ++index;
    }
}

void CheckLiveMode(Problems& out, const GameData& data) {
    std::set<int> weapons = CardNumbers(data.AllWeapon);
    CheckIdList(out, "GameData.LimitWeaponIds", data.LimitWeaponIds, weapons, "weapon");
    CheckIdList(out, "GameData.LimitPropIds", data.LimitPropIds, CardNumbers(data.AllProp), "item");
    CheckIdList(out, "GameData.LimitUpgradeIds", data.LimitUpgradeIds, CardNumbers(data.AllLevelUpCards), "upgrade");

    std::set<int> characters = CardNumbers(data.AllCharacter);
    for (size_t i = 0; i < data.AIWeapon.size(); ++i) {
        std::string path = Element("GameData.AIWeapon", i);
        const GameData::AIWeaponConfig& config = data.AIWeapon[i];
        // The same leniency as in `CheckIdList`: without characters, the number is not looked up.
        if (!characters.empty() && !characters.contains(config.CardNumber)) {
            Add(out, Field(path, "CardNumber"), fmt::format("no character has card number {}", config.CardNumber));
        }
        for (size_t w = 0; w < config.WeaponIds.size(); ++w) {
            // Each entry of `WeaponIds` is itself a comma-separated list, so a problem names both
            // the entry and the piece within it.
            CheckIdList(out, Element(Field(path, "WeaponIds"), w), config.WeaponIds[w], weapons, "weapon");
        }
    }
}

// Content names templates by resources path; one that no builder is registered at would fail only when spawned.
void CheckTemplates(Problems& out, const std::vector<ContentLinks::NamedTemplate>& named,
                    const engine::TemplateRegistry& templates) {
    // A template named by several fields is reported once for each, as each entry carries the path
    // of its own field.
    for (const ContentLinks::NamedTemplate& entry : named) {
        if (!templates.Has(entry.templatePath)) {
            Add(out, entry.path, fmt::format("no template is registered at \"{}\"", entry.templatePath));
        }
    }
}

// Puts the reader's issues first and adds only those checks whose path the reader did not report.
// A field the reader rejected holds a default or a corrected value, so a check of it would
// describe the same mistake again. Paths must match exactly: an issue at "GameData.PlayerStats"
// removes "no stats" at that path, but not a problem at "GameData.PlayerStats.Health".
Problems WithoutReported(Problems problems, const std::vector<engine::JsonIssue>& issues) {
    std::set<std::string, std::less<>> reported;
    for (const engine::JsonIssue& issue : issues)
        reported.insert(issue.path);
    Problems all;
    for (const engine::JsonIssue& issue : issues)
        all.push_back(Problem{issue.path, issue.message});
    for (Problem& problem : problems) {
        if (!reported.contains(problem.path)) all.push_back(std::move(problem));
    }
    return all;
}

// A missing document becomes a problem under its resources path, so callers can stop on an empty
// result without adding a message.
std::optional<std::string> LoadDocument(std::string_view path, Problems& out) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) Add(out, std::string(path), "no document at this resources path");
    return text;
}

}  // namespace

// Runs each check whatever the earlier ones found, and the order only sets the order of the
// problems. Checks must therefore cope with content another check has already reported, such as
// null entries or tables of the wrong length.
std::vector<ContentValidator::Problem> ContentValidator::Validate(const GameData& data) const {
    Problems out;
    CheckMonsters(out, data);
    CheckWaves(out, data);
    CheckDifficulties(out, data);
    CheckColors(out, data);
    CheckGroups(out, "GameData.GroupsDataInAllWaves", data.GroupsDataInAllWaves, Role::COMPLETE);
    CheckNotEmpty(out, "GameData.HordeGroups", data.HordeGroups.size(), "horde waves are made of it");
    CheckGroups(out, "GameData.HordeGroups", data.HordeGroups, Role::COMPLETE);
    CheckGroups(out, "GameData.ExtraGroups", data.ExtraGroups, Role::COMPLETE);
    // The elite group is a shape, so it may lack units and monsters here, unlike the horde and
    // extra groups above.
    CheckGroup(out, "GameData.EliteGroup", data.EliteGroup, Role::SHAPE);
    CheckEndless(out, data);
    for (size_t i = 0; i < data.AllWaveUnitData.size(); ++i) {
        CheckUnit(out, Element("GameData.AllWaveUnitData", i), data.AllWaveUnitData[i], Role::COMPLETE);
    }
    // Null stats are reported here because `CheckStats` takes a reference and needs an existing
    // record.
    if (data.PlayerStats) {
        CheckStats(out, "GameData.PlayerStats", *data.PlayerStats, false);
    } else {
        Add(out, "GameData.PlayerStats", "no stats");
    }
    if (data.AIPlayerStats) {
        CheckStats(out, "GameData.AIPlayerStats", *data.AIPlayerStats, false);
    } else {
        Add(out, "GameData.AIPlayerStats", "no stats");
    }
    CheckCards(out, data);
    CheckLiveMode(out, data);
    CardContentValidator::CheckCardContent(out, data);
    return out;
}

std::vector<ContentValidator::Problem> ContentValidator::Validate(const ProgressData& data) const {
    Problems out;
    auto positive = [&](std::string_view key, float value) {
        // Zero is refused along with negative factors, and the negated comparison reports NaN as
        // well.
        if (!(value > 0.0f)) Add(out, Field("ProgressData.EnemyScaling", key), fmt::format("{} is not above 0", value));
    };
    positive("Health", data.EnemyScaling.Health);
    positive("Damage", data.EnemyScaling.Damage);
    positive("Speed", data.EnemyScaling.Speed);
    return out;
}

// Appends to `out` without clearing it. The data is returned even when problems were found, so a
// non-null result does not mean the content passed; null means that the document or one of its
// includes could not be read.
std::unique_ptr<GameData> ContentValidator::ReadGameDataAsset(std::string_view path,
                                                              const engine::TemplateRegistry& templates,
                                                              Problems& out) const {
    std::optional<std::string> text = LoadDocument(path, out);
    if (!text) return nullptr;
    // A new reader for each asset keeps its issues and template names to this document alone.
    ContentReader reader;
    std::unique_ptr<GameData> data = reader.ReadGameData(*text, std::string(path));
    // When reading failed there are no records to check, and the reader's issues alone explain the
    // null result.
    Problems checks = data ? Validate(*data) : Problems{};
    CheckTemplates(checks, reader.Templates(), templates);
    Problems found = WithoutReported(std::move(checks), reader.Issues());
    out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    return data;
}

std::vector<ContentValidator::Problem> ContentValidator::ValidateGameDataAsset(
    std::string_view path, const engine::TemplateRegistry& templates) const {
    Problems out;
    // The record returned is dropped at once; only the problems are of interest here.
    ReadGameDataAsset(path, templates, out);
    return out;
}

std::vector<ContentValidator::Problem> ContentValidator::ValidateProgressDataAsset(std::string_view path) const {
    Problems out;
    std::optional<std::string> text = LoadDocument(path, out);
    if (!text) return out;
    ContentReader reader;
    std::unique_ptr<ProgressData> data = reader.ReadProgressData(*text, std::string(path));
    // There is no template check, as the scaling record consists of three factors.
    return WithoutReported(data ? Validate(*data) : Problems{}, reader.Issues());
}

// `data` must be the game data already read, since the elites and set effects of the item service
// refer to its records. Its own templates are not checked again, as the reader here has only seen
// the item service document.
std::vector<ContentValidator::Problem> ContentValidator::ValidateItemServiceAsset(
    std::string_view path, const GameData& data, const engine::TemplateRegistry& templates) const {
    Problems out;
    std::optional<std::string> text = LoadDocument(path, out);
    if (!text) return out;
    ContentReader reader;
    std::unique_ptr<ItemService> service = reader.ReadItemService(*text, std::string(path), data);
    Problems checks;
    if (service) CardContentValidator::CheckItemService(checks, *service, data);
    CheckTemplates(checks, reader.Templates(), templates);
    return WithoutReported(std::move(checks), reader.Issues());
}

// Loads the term table of each language, then has them checked together against the content. A
// language that fails to load or parse gets its own problem and is left out of that check.
std::vector<ContentValidator::Problem> ContentValidator::ValidateTerms(const GameData& data) const {
    Problems out;
    std::map<std::string, CardContentValidator::Terms> languages;
    for (const char* code : LANGUAGES) {
        std::string path = fmt::format("i18n/{}", code);
        std::optional<std::string> text = LoadDocument(path, out);
        if (!text) continue;
        std::string failure;
        std::optional<nlohmann::json> parsed = engine::ParseJson(*text, failure);
        if (!parsed) {
            Add(out, path, failure);
            continue;
        }
        const nlohmann::json& terms = *parsed;
        if (!terms.is_object()) {
            Add(out, path, "not a JSON object of terms");
            continue;
        }
        // The entry is created only now, after the document proved to be an object. An empty
        // object still gives its language an empty table, so it takes part in the check.
        CardContentValidator::Terms& table = languages[code];
        for (auto it = terms.begin(); it != terms.end(); ++it) {
            // Values other than strings are skipped without a problem of their own and do not
            // enter the table.
            if (it->is_string()) table.emplace(it.key(), it->get<std::string>());
        }
    }
    CardContentValidator::CheckTerms(out, data, languages);
    return out;
}

std::vector<ContentValidator::Problem> ContentValidator::ValidateResources(
    const engine::TemplateRegistry& templates) const {
    Problems all;
    std::unique_ptr<GameData> data = ReadGameDataAsset(GameData::Path(), templates, all);
    // Sets and texts belong to cards: a content without cards (a fixture) has neither to check.
    bool hasCards = data && !(data->AllWeapon.empty() && data->AllProp.empty() && data->AllCharacter.empty());
    // False also when the game data could not be read, so the dereferences below happen only with
    // a record in hand.
    if (hasCards) {
        Problems service = ValidateItemServiceAsset(ItemService::Path(), *data, templates);
        Problems terms = ValidateTerms(*data);
        all.insert(all.end(), std::make_move_iterator(service.begin()), std::make_move_iterator(service.end()));
        all.insert(all.end(), std::make_move_iterator(terms.begin()), std::make_move_iterator(terms.end()));
    }
    // Progress data does not depend on the game data, so it is checked even when that is missing
    // or has no cards.
    Problems progress = ValidateProgressDataAsset(ProgressData::Path());
    all.insert(all.end(), std::make_move_iterator(progress.begin()), std::make_move_iterator(progress.end()));
    return all;
}

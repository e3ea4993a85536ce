#include "core/content/content_reader.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "combat/cards/attack_type.h"
#include "combat/cards/card_type.h"
#include "combat/effects/alien_eyes_effect.h"
#include "combat/effects/burn_chance_effect.h"
#include "combat/effects/burning_effect.h"
#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/class_bonus_effect.h"
#include "combat/effects/convert_stat_effect.h"
#include "combat/effects/deal_damage_when_death_effect.h"
#include "combat/effects/deal_damage_when_pickup_gold_effect.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/gain_stat_every_killed_enemies_effect.h"
#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/effects/healing_effect.h"
#include "combat/effects/hp_cap_effect.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/mix_effect.h"
#include "combat/effects/null_effect.h"
#include "combat/effects/pacifist_effect.h"
#include "combat/effects/projectile_effect.h"
#include "combat/effects/projectiles_on_hit_effect.h"
#include "combat/effects/remove_speed_effect.h"
#include "combat/effects/replace_effect.h"
#include "combat/effects/slow_in_zone_effect.h"
#include "combat/effects/starting_item_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/stat_gains_modification_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/effects/structure_effect.h"
#include "combat/effects/suit_card_effect.h"
#include "combat/effects/tier_effect.h"
#include "combat/effects/turret_effect.h"
#include "combat/effects/weapon_bonus_effect.h"
#include "combat/effects/weapon_stack_effect.h"
#include "combat/items/item_service.h"
#include "combat/weapons/melee_weapon_stats.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/content/game_data.h"
#include "core/content/probability_data.h"
#include "core/content/progress_data.h"
#include "core/run/unit_kind.h"
#include "engine/io/resources.h"

namespace {

using Json = nlohmann::json;
using Fields = engine::JsonFields;

constexpr std::string_view INCLUDE_KEY = "Include";

template <class>
inline constexpr bool IS_SHARED = false;
template <class T>
inline constexpr bool IS_SHARED<std::shared_ptr<T>> = true;

// Shared records (monsters, cards, appearances) are made and filled behind their pointer.
template <class T>
T MakeRecord() {
    if constexpr (IS_SHARED<T>) {
        return std::make_shared<typename T::element_type>();
    } else {
        return T{};
    }
}

template <class T>
auto& Deref(T& record) {
    if constexpr (IS_SHARED<T>) {
        return *record;
    } else {
        return record;
    }
}

/// Reads the list of records under `key`. An element that is not an object is reported and kept as a default
/// record, so the indices of the others stay those of the document.
template <class T, class ReadOne>
void ReadRecords(Fields& fields, const Json& node, std::string_view key, std::vector<T>& list, ReadOne&& readOne) {
    std::vector<T> records;
    bool found = fields.ForEachElement(node, key, [&](Fields& element, const Json& value) {
        T record = MakeRecord<T>();
        if (element.ExpectObject(value)) {
            readOne(element, value, Deref(record));
            element.ReportUnknownKeys(value);
        }
        records.push_back(std::move(record));
    });
    if (found) list = std::move(records);
}

/// Reads the nested record under `key`; a missing key keeps it.
template <class T, class ReadOne>
void ReadRecord(Fields& fields, const Json& node, std::string_view key, T& record, ReadOne&& readOne) {
    const Json* value = fields.Find(node, key);
    if (!value) return;
    Fields child = fields.Child(key);
    if (!child.ExpectObject(*value)) return;
    readOne(child, *value, record);
    child.ReportUnknownKeys(*value);
}

template <class E>
std::optional<E> EnumMember(std::string_view name) {
    for (const auto& [memberName, member] : EnumNames<E>::members) {
        if (memberName == name) return member;
    }
    return std::nullopt;
}

template <class E>
std::string MemberList() {
    std::string list;
    for (const auto& [memberName, member] : EnumNames<E>::members) {
        if (!list.empty()) list += ", ";
        list += memberName;
    }
    return list;
}

template <class E>
void ReadEnum(Fields& fields, const Json& node, std::string_view key, E& destination) {
    std::string name;
    if (!fields.Read(node, key, name)) return;
    if (std::optional<E> member = EnumMember<E>(name)) {
        destination = *member;
    } else {
        fields.Report(key, fmt::format("\"{}\" is none of {}", name, MemberList<E>()));
    }
}

template <class E>
void ReadEnumList(Fields& fields, const Json& node, std::string_view key, std::vector<E>& destination) {
    std::vector<std::string> names;
    if (!fields.Read(node, key, names)) return;
    destination.clear();
    Fields list = fields.Child(key);
    for (size_t i = 0; i < names.size(); ++i) {
        if (std::optional<E> member = EnumMember<E>(names[i])) {
            destination.push_back(*member);
        } else {
            list.Element(i).ReportHere(fmt::format("\"{}\" is none of {}", names[i], MemberList<E>()));
        }
    }
}

}  // namespace

ContentReader::ContentReader() = default;
ContentReader::~ContentReader() = default;

std::unique_ptr<GameData> ContentReader::ReadGameData(std::string_view text, const std::string& path) {
    std::optional<Json> document = ParseObject(text, path);
    if (!document || !MergeIncludes(*document, path)) return nullptr;
    m_monsters.clear();
    m_weapons.clear();
    m_effects.clear();
    m_cards.clear();
    m_pendingReferences.clear();
    auto data = std::make_unique<GameData>();
    Fields fields("GameData");
    ReadGameDataFields(fields, *document, *data);
    for (const std::function<void()>& resolve : m_pendingReferences)
        resolve();
    m_pendingReferences.clear();
    fields.ReportUnknownKeys(*document);
    Collect(fields);
    return data;
}

std::unique_ptr<ProgressData> ContentReader::ReadProgressData(std::string_view text, const std::string& path) {
    std::optional<Json> document = ParseObject(text, path);
    if (!document) return nullptr;
    auto data = std::make_unique<ProgressData>();
    Fields fields("ProgressData");
    ReadRecord(fields, *document, "EnemyScaling", data->EnemyScaling, [](Fields& f, const Json& n, EnemyScaling& s) {
        f.Read(n, "Health", s.Health);
        f.Read(n, "Damage", s.Damage);
        f.Read(n, "Speed", s.Speed);
    });
    fields.ReportUnknownKeys(*document);
    Collect(fields);
    return data;
}

std::unique_ptr<ProbabilityData> ContentReader::ReadProbabilityData(std::string_view text, const std::string& path) {
    std::optional<Json> document = ParseObject(text, path);
    if (!document) return nullptr;
    auto data = std::make_unique<ProbabilityData>();
    Fields fields("ProbabilityData");
    ReadRecords(fields, *document, "LevelProbabilities", data->LevelProbabilities,
                std::bind_front(&ContentReader::ReadLevelProbability, this));
    fields.ReportUnknownKeys(*document);
    Collect(fields);
    return data;
}

std::optional<nlohmann::json> ContentReader::ParseObject(std::string_view text, const std::string& path) {
    Fields file(path);
    std::optional<Json> document = file.Parse(text);
    if (document && !file.ExpectObject(*document)) document.reset();
    Collect(file);
    return document;
}

bool ContentReader::MergeIncludes(Json& document, const std::string& path) {
    Fields index(path);
    std::vector<std::string> includes;
    index.Read(document, INCLUDE_KEY, includes);
    document.erase(std::string(INCLUDE_KEY));
    std::map<std::string, std::string, std::less<>> sourceOfKey;
    for (auto it = document.begin(); it != document.end(); ++it)
        sourceOfKey.emplace(it.key(), path);

    bool complete = true;
    for (const std::string& include : includes) {
        std::optional<std::string> text = engine::Resources::LoadText(include);
        if (!text) {
            index.Report(INCLUDE_KEY, fmt::format("no document at resources path \"{}\"", include));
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

void ContentReader::Collect(const Fields& fields) {
    m_issues.insert(m_issues.end(), fields.Issues().begin(), fields.Issues().end());
}

void ContentReader::ReadGameDataFields(Fields& fields, const Json& node, GameData& data) {
    // Monsters and weapons first: other records refer to them.
    ReadRecords(fields, node, "AllMonsters", data.AllMonsters, std::bind_front(&ContentReader::ReadMonster, this));
    for (const std::shared_ptr<MonsterSettings>& monster : data.AllMonsters)
        m_monsters.emplace(monster->Name, monster);
    // Effects before the cards that list them.
    ReadEffects(fields, node, data);
    ReadCards(fields, node, data);

    fields.Read(node, "GOLDCOLOR", data.GOLDCOLOR);
    fields.Read(node, "LevelColors", data.LevelColors);
    fields.Read(node, "LevelTextColors", data.LevelTextColors);
    fields.Read(node, "MaskColors", data.MaskColors);
    fields.Read(node, "OutLineMaterial", data.OutLineMaterial);
    fields.Read(node, "FlashMaterial", data.FlashMaterial);
    auto readStats = std::bind_front(&ContentReader::ReadUnitStats, this);
    ReadRecord(fields, node, "PlayerStats", *data.PlayerStats, readStats);
    fields.Read(node, "LocalPlayerTemplate", data.LocalPlayerTemplate);
    fields.Read(node, "AIPlayerTemplate", data.AIPlayerTemplate);
    ReadRecord(fields, node, "AIPlayerStats", *data.AIPlayerStats, readStats);
    fields.Read(node, "BurningParticles", data.BurningParticles);

    auto readWave = std::bind_front(&ContentReader::ReadWave, this);
    auto readGroup = std::bind_front(&ContentReader::ReadWaveGroup, this);
    auto readUnit = std::bind_front(&ContentReader::ReadWaveUnit, this);
    ReadRecords(fields, node, "AllWaveData", data.AllWaveData, readWave);
    ReadRecords(fields, node, "GroupsDataInAllWaves", data.GroupsDataInAllWaves, readGroup);
    ReadRecords(fields, node, "HordeGroups", data.HordeGroups, readGroup);
    ReadRecords(fields, node, "ExtraGroups", data.ExtraGroups, readGroup);
    ReadRecords(fields, node, "EndlessGroups", data.EndlessGroups, readGroup);
    ReadRecords(fields, node, "EndlessUnitGroups", data.EndlessUnitGroups, readUnit);

    std::vector<std::string> endlessNames;
    if (fields.Read(node, "EndlessEnemy", endlessNames)) {
        data.EndlessEnemy.clear();
        Fields list = fields.Child("EndlessEnemy");
        for (size_t i = 0; i < endlessNames.size(); ++i) {
            auto monster = m_monsters.find(endlessNames[i]);
            if (monster == m_monsters.end()) {
                list.Element(i).ReportHere(fmt::format("names no monster of AllMonsters: \"{}\"", endlessNames[i]));
            } else {
                data.EndlessEnemy.push_back(monster->second);
            }
        }
    }

    ReadRecord(fields, node, "EliteGroup", data.EliteGroup, readGroup);
    ReadRecords(fields, node, "AllWaveUnitData", data.AllWaveUnitData, readUnit);
    ReadRecords(fields, node, "AllGameDifficultySettings", data.AllGameDifficultySettings,
                std::bind_front(&ContentReader::ReadDifficultySettings, this));
    ReadRecords(fields, node, "AppearanceData", data.AppearanceData,
                std::bind_front(&ContentReader::ReadAppearance, this));
    ReadRecords(fields, node, "AIWeapon", data.AIWeapon, [](Fields& f, const Json& n, GameData::AIWeaponConfig& c) {
        f.Read(n, "CardNumber", c.CardNumber);
        f.Read(n, "WeaponIds", c.WeaponIds);
    });
    fields.Read(node, "LimitWeaponIds", data.LimitWeaponIds);
    fields.Read(node, "LimitPropIds", data.LimitPropIds);
    fields.Read(node, "LimitUpgradeIds", data.LimitUpgradeIds);
}

void ContentReader::ReadCards(Fields& fields, const Json& node, GameData& data) {
    // A weapon's higher tier may come later in the list, so tiers are linked once every weapon is known.
    struct PendingTier {
        std::shared_ptr<WeaponCard> weapon;
        int cardNumber;
        Fields fields;
    };
    std::vector<PendingTier> pending;
    std::vector<std::shared_ptr<WeaponCard>> weapons;
    bool found = fields.ForEachElement(node, "AllWeapon", [&](Fields& element, const Json& value) {
        auto weapon = std::make_shared<WeaponCard>();
        if (element.ExpectObject(value)) {
            ReadWeaponCard(element, value, *weapon);
            int higher = 0;
            if (element.Read(value, "HigherLevelCard", higher)) pending.push_back(PendingTier{weapon, higher, element});
            element.ReportUnknownKeys(value);
        }
        weapons.push_back(std::move(weapon));
    });
    if (found) data.AllWeapon = std::move(weapons);
    for (const std::shared_ptr<WeaponCard>& weapon : data.AllWeapon)
        m_weapons.emplace(weapon->CardNumber, weapon);
    for (const PendingTier& tier : pending) {
        auto higher = m_weapons.find(tier.cardNumber);
        if (higher == m_weapons.end()) {
            tier.fields.Report("HigherLevelCard",
                               fmt::format("no weapon of AllWeapon has card number {}", tier.cardNumber));
        } else {
            tier.weapon->HigherLevelCard = higher->second;
        }
    }

    ReadRecords(fields, node, "AllCharacter", data.AllCharacter,
                std::bind_front(&ContentReader::ReadCharacterCard, this));
    ReadRecords(fields, node, "AllProp", data.AllProp, std::bind_front(&ContentReader::ReadPropCard, this));
    ReadRecords(fields, node, "AllDifficulty", data.AllDifficulty,
                std::bind_front(&ContentReader::ReadDifficultyCard, this));
    ReadRecords(fields, node, "AllLevelUpCards", data.AllLevelUpCards,
                std::bind_front(&ContentReader::ReadLevelUpCard, this));

    auto index = [this](const auto& cards) {
        for (const auto& card : cards)
            m_cards.emplace(card->CardNumber, card);
    };
    index(data.AllWeapon);
    index(data.AllCharacter);
    index(data.AllProp);
    index(data.AllDifficulty);
    index(data.AllLevelUpCards);
}

void ContentReader::ReadUnitStats(Fields& fields, const Json& node, UnitStats& stats) {
    fields.Read(node, "TemplatePath", stats.TemplatePath);
    fields.Read(node, "Health", stats.Health);
    fields.Read(node, "HealthIncreaseEachWave", stats.HealthIncreaseEachWave);
    fields.Read(node, "Speed", stats.Speed);
    fields.Read(node, "SpeedRandomization", stats.SpeedRandomization);
    fields.Read(node, "Damage", stats.Damage);
    fields.Read(node, "DamageIncreaseEachWave", stats.DamageIncreaseEachWave);
    fields.Read(node, "CoinsDropped", stats.CoinsDropped);
    fields.Read(node, "BaseDropChance", stats.BaseDropChance);
    fields.Read(node, "ItemDropChance", stats.ItemDropChance);
    fields.Read(node, "AttackCD", stats.AttackCD);
    fields.Read(node, "knockback_resistance", stats.knockback_resistance);
    fields.Read(node, "can_drop_consumables", stats.can_drop_consumables);
    fields.Read(node, "always_drop_consumables", stats.always_drop_consumables);
    fields.Read(node, "Armor", stats.Armor);
    fields.Read(node, "ArmorIncreaseEachWave", stats.ArmorIncreaseEachWave);
    fields.Read(node, "Remarks", stats.Remarks);
}

void ContentReader::ReadMonster(Fields& fields, const Json& node, MonsterSettings& monster) {
    fields.Read(node, "ID", monster.ID);
    fields.Read(node, "Nubmer", monster.Nubmer);
    fields.Read(node, "Name", monster.Name);
    ReadRecord(fields, node, "Settings", *monster.Settings, std::bind_front(&ContentReader::ReadUnitStats, this));
    fields.Read(node, "Remarks", monster.Remarks);
}

void ContentReader::ReadMonsterReference(Fields& fields, const Json& node, std::string_view key,
                                         std::shared_ptr<MonsterSettings>& destination) {
    std::string name;
    if (!fields.Read(node, key, name)) return;
    auto monster = m_monsters.find(name);
    if (monster == m_monsters.end()) {
        fields.Report(key, fmt::format("names no monster of AllMonsters: \"{}\"", name));
        return;
    }
    destination = monster->second;
}

void ContentReader::ReadWaveUnit(Fields& fields, const Json& node, WaveUnitData& unit) {
    fields.Read(node, "Number", unit.Number);
    ReadEnum(fields, node, "UnitType", unit.UnitType);
    fields.Read(node, "min_number", unit.min_number);
    fields.Read(node, "max_number", unit.max_number);
    fields.Read(node, "spawn_chance", unit.spawn_chance);
    fields.Read(node, "MonsterSettingsContent", unit.MonsterSettingsContent);
    ReadMonsterReference(fields, node, "UnitData", unit.UnitData);
    fields.Read(node, "Remarks", unit.Remarks);
}

void ContentReader::ReadWaveGroup(Fields& fields, const Json& node, WaveGroupData& group) {
    fields.Read(node, "spawn_chance", group.spawn_chance);
    fields.Read(node, "spawn_timing", group.spawn_timing);
    fields.Read(node, "repeating", group.repeating);
    fields.Read(node, "repeating_interval", group.repeating_interval);
    fields.Read(node, "reduce_repeating_interval", group.reduce_repeating_interval);
    fields.Read(node, "min_repeating_interval", group.min_repeating_interval);
    fields.Read(node, "area", group.area);
    fields.Read(node, "spawn_dist_away_from_edges", group.spawn_dist_away_from_edges);
    fields.Read(node, "spawn_edge_of_map", group.spawn_edge_of_map);
    fields.Read(node, "WaveUnitsContents", group.WaveUnitsContents);
    ReadRecords(fields, node, "wave_units_data", group.wave_units_data,
                std::bind_front(&ContentReader::ReadWaveUnit, this));
    fields.Read(node, "is_neutral", group.is_neutral);
    fields.Read(node, "is_boss", group.is_boss);
    fields.Read(node, "is_horde", group.is_horde);
    fields.Read(node, "min_difficulty", group.min_difficulty);
    fields.Read(node, "min_wave", group.min_wave);
    fields.Read(node, "max_wave", group.max_wave);
}

void ContentReader::ReadWave(Fields& fields, const Json& node, WaveData& wave) {
    fields.Read(node, "WaveNumber", wave.WaveNumber);
    ReadRecords(fields, node, "GroupsData", wave.GroupsData, std::bind_front(&ContentReader::ReadWaveGroup, this));
    fields.Read(node, "Remarks", wave.Remarks);
}

void ContentReader::ReadDifficultySettings(Fields& fields, const Json& node, GameDifficultySettings& settings) {
    fields.Read(node, "DifficultyName", settings.DifficultyName);
    fields.Read(node, "LevelTime", settings.LevelTime);
    fields.Read(node, "MaxEnemies", settings.MaxEnemies);
}

void ContentReader::ReadAppearance(Fields& fields, const Json& node, AppearanceData& appearance) {
    fields.Read(node, "CardNumber", appearance.CardNumber);
    fields.Read(node, "SpritePath", appearance.SpritePath);
    fields.Read(node, "Position", appearance.Position);
    fields.Read(node, "DisplayPriority", appearance.DisplayPriority);
    fields.Read(node, "Depth", appearance.Depth);
    fields.Read(node, "Remarks", appearance.Remarks);
}

void ContentReader::ReadCardBase(Fields& fields, const Json& node, CardBase& card) {
    fields.Read(node, "ID", card.ID);
    fields.Read(node, "CardNumber", card.CardNumber);
    ReadEnumList(fields, node, "CardTypes", card.CardTypes);
    fields.Read(node, "ItemName", card.ItemName);
    fields.Read(node, "ItemType", card.ItemType);
    fields.Read(node, "IconPath", card.IconPath);
    fields.Read(node, "PropertyDescribe", card.PropertyDescribe);
    fields.Read(node, "SkillNumber", card.SkillNumber);
    ReadEffectReferences(fields, node, "Effects", card.Effects);
    fields.Read(node, "Remarks", card.Remarks);
}

void ContentReader::ReadWeaponCard(Fields& fields, const Json& node, WeaponCard& card) {
    ReadCardBase(fields, node, card);
    ReadEnum(fields, node, "AttackType", card.AttackType);
    fields.Read(node, "InGameSpritePath", card.InGameSpritePath);
    fields.Read(node, "BaseWeaponPrice", card.BaseWeaponPrice);
    fields.Read(node, "WeaponLevel", card.WeaponLevel);
    fields.Read(node, "WeaponDefaultLock", card.WeaponDefaultLock);
    if (card.AttackType == AttackType::SHOOT) {
        auto stats = std::make_shared<RangedWeaponStats>();
        ReadRecord(fields, node, "Stats", *stats, std::bind_front(&ContentReader::ReadRangedWeaponStats, this));
        card.Stats = stats;
    } else {
        auto stats = std::make_shared<MeleeWeaponStats>();
        ReadRecord(fields, node, "Stats", *stats, std::bind_front(&ContentReader::ReadMeleeWeaponStats, this));
        card.Stats = stats;
    }
}

void ContentReader::ReadCharacterCard(Fields& fields, const Json& node, CharacterCard& card) {
    ReadCardBase(fields, node, card);
    fields.Read(node, "DefaultLockState", card.DefaultLockState);
    fields.Read(node, "FirstWeaponContent", card.FirstWeaponContent);
    std::vector<int> firstWeapons;
    if (fields.Read(node, "FirstWeapons", firstWeapons)) {
        card.FirstWeapons.clear();
        Fields list = fields.Child("FirstWeapons");
        for (size_t i = 0; i < firstWeapons.size(); ++i) {
            auto weapon = m_weapons.find(firstWeapons[i]);
            if (weapon == m_weapons.end()) {
                list.Element(i).ReportHere(fmt::format("no weapon of AllWeapon has card number {}", firstWeapons[i]));
            } else {
                card.FirstWeapons.push_back(weapon->second);
            }
        }
    }
    fields.Read(node, "AppearanceContent", card.AppearanceContent);
    ReadRecords(fields, node, "AppearanceDatas", card.AppearanceDatas,
                std::bind_front(&ContentReader::ReadAppearance, this));
    fields.Read(node, "WantedTags", card.WantedTags);
    fields.Read(node, "MixLimit", card.MixLimit);
}

void ContentReader::ReadPropCard(Fields& fields, const Json& node, PropCard& card) {
    ReadCardBase(fields, node, card);
    fields.Read(node, "PropLevel", card.PropLevel);
    fields.Read(node, "BasePropPrice", card.BasePropPrice);
    fields.Read(node, "PropDefaultLock", card.PropDefaultLock);
    fields.Read(node, "AppearanceContent", card.AppearanceContent);
    ReadRecords(fields, node, "AppearanceDatas", card.AppearanceDatas,
                std::bind_front(&ContentReader::ReadAppearance, this));
    fields.Read(node, "NumberLimit", card.NumberLimit);
    fields.Read(node, "Tags", card.Tags);
}

void ContentReader::ReadDifficultyCard(Fields& fields, const Json& node, DifficultyCard& card) {
    ReadCardBase(fields, node, card);
    fields.Read(node, "DifficultyLevel", card.DifficultyLevel);
    fields.Read(node, "testNumber", card.testNumber);
}

void ContentReader::ReadLevelUpCard(Fields& fields, const Json& node, LevelUpCard& card) {
    ReadCardBase(fields, node, card);
    fields.Read(node, "LevelUpCardLevel", card.LevelUpCardLevel);
}

void ContentReader::ReadLevelProbability(Fields& fields, const Json& node, LevelProbability& probability) {
    fields.Read(node, "Level", probability.Level);
    fields.Read(node, "Probability", probability.Probability);
}

void ContentReader::ReadEffects(Fields& fields, const Json& node, GameData& data) {
    fields.ForEachElement(node, "AllEffects", [&](Fields& element, const Json& value) {
        if (!element.ExpectObject(value)) return;
        std::shared_ptr<Effect> effect = ReadEffect(element, value);
        element.ReportUnknownKeys(value);
        if (!effect) return;
        if (effect->Id.empty()) {
            element.ReportHere("an effect needs an \"Id\"");
            return;
        }
        if (!m_effects.emplace(effect->Id, effect).second) {
            element.Report("Id", fmt::format("\"{}\" is given to another effect already", effect->Id));
            return;
        }
        data.AllEffects.push_back(effect);
        switch (effect->EffectOwnerType) {
            case EffectOwnerType::CHARACTER:
                data.CharacterEffects.push_back(effect);
                break;
            case EffectOwnerType::WEAPON:
                data.WeaponEffects.push_back(effect);
                break;
            case EffectOwnerType::PROP:
                data.PropEffects.push_back(effect);
                break;
            case EffectOwnerType::NONE:
                break;
        }
    });
}

void ContentReader::ReadEffectReferences(Fields& fields, const Json& node, std::string_view key,
                                         std::vector<std::shared_ptr<Effect>>& destination) {
    std::vector<std::string> ids;
    if (!fields.Read(node, key, ids)) return;
    destination.clear();
    Fields list = fields.Child(key);
    for (size_t i = 0; i < ids.size(); ++i) {
        auto effect = m_effects.find(ids[i]);
        if (effect == m_effects.end()) {
            list.Element(i).ReportHere(fmt::format("no effect of AllEffects has the id \"{}\"", ids[i]));
        } else {
            destination.push_back(effect->second);
        }
    }
}

void ContentReader::ReadEffectBase(Fields& fields, const Json& node, Effect& effect) {
    fields.Read(node, "Id", effect.Id);
    fields.Read(node, "OwnerNumber", effect.OwnerNumber);
    ReadEnum(fields, node, "EffectOwnerType", effect.EffectOwnerType);
    fields.Read(node, "Key", effect.Key);
    fields.Read(node, "TextKey", effect.TextKey);
    fields.Read(node, "value", effect.value);
    fields.Read(node, "CustomKey", effect.CustomKey);
    ReadEnum(fields, node, "Storage", effect.Storage);
    ReadEnum(fields, node, "EffectSign", effect.EffectSign);
    fields.Read(node, "Remarks", effect.Remarks);
    ReadRecords(fields, node, "CustomArgs", effect.CustomArgs, [](Fields& f, const Json& n, Effect::CustomArg& arg) {
        f.Read(n, "Index", arg.Index);
        ReadEnum(f, n, "Sign", arg.Sign);
        ReadEnum(f, n, "Value", arg.Value);
        ReadEnum(f, n, "Format", arg.Format);
    });
}

std::shared_ptr<RangedWeaponStats> ContentReader::ReadRangedStatsRecord(Fields& fields, const Json& node,
                                                                        std::string_view key) {
    auto stats = std::make_shared<RangedWeaponStats>();
    ReadRecord(fields, node, key, *stats, std::bind_front(&ContentReader::ReadRangedWeaponStats, this));
    return stats;
}

std::shared_ptr<Effect> ContentReader::ReadEffect(Fields& f, const Json& n) {
    std::string kind;
    if (!f.Read(n, "Kind", kind)) {
        f.ReportHere("an effect needs a \"Kind\" naming its class");
        return nullptr;
    }
    auto readStat = [&](StatEffect& e) { f.Read(n, "EffectKey", e.EffectKey); };
    auto readExploding = [&](ExplodingEffect& e) {
        f.Read(n, "Chance", e.Chance);
        f.Read(n, "Scale", e.Scale);
        f.Read(n, "BaseSmokeAmount", e.BaseSmokeAmount);
        f.Read(n, "SoundDBMod", e.SoundDBMod);
    };
    auto readBurning = [&](BurningData& burning) {
        ReadRecord(f, n, "BurningData", burning, std::bind_front(&ContentReader::ReadBurningData, this));
    };
    auto readStructure = [&](const std::shared_ptr<StructureEffect>& e) {
        f.Read(n, "SpawnCooldown", e->SpawnCooldown);
        f.Read(n, "Template", e->Template);
        e->Stats = ReadRangedStatsRecord(f, n, "Stats");
        f.Read(n, "SpawnAroundPlayer", e->SpawnAroundPlayer);
        f.Read(n, "CanBeGrouped", e->CanBeGrouped);
        // Structure effects may name effects listed after them.
        std::vector<std::string> ids;
        if (f.Read(n, "Effects", ids)) {
            Fields list = f.Child("Effects");
            m_pendingReferences.push_back([this, e, ids, list] {
                for (size_t i = 0; i < ids.size(); ++i) {
                    auto found = m_effects.find(ids[i]);
                    if (found == m_effects.end()) {
                        list.Element(i).ReportHere(fmt::format("no effect of AllEffects has the id \"{}\"", ids[i]));
                    } else {
                        e->Effects.push_back(found->second);
                    }
                }
            });
        }
    };

    std::shared_ptr<Effect> effect;
    if (kind == "Effect") {
        effect = std::make_shared<Effect>();
    } else if (kind == "StatEffect") {
        auto e = std::make_shared<StatEffect>();
        readStat(*e);
        effect = e;
    } else if (kind == "StatWithMaxEffect") {
        auto e = std::make_shared<StatWithMaxEffect>();
        readStat(*e);
        f.Read(n, "MaxValue", e->MaxValue);
        effect = e;
    } else if (kind == "StatGainsModificationEffect") {
        auto e = std::make_shared<StatGainsModificationEffect>();
        f.Read(n, "StatDisplayed", e->StatDisplayed);
        f.Read(n, "StatsModified", e->StatsModified);
        effect = e;
    } else if (kind == "ConvertStatEffect") {
        auto e = std::make_shared<ConvertStatEffect>();
        f.Read(n, "EffectKey", e->EffectKey);
        f.Read(n, "PctConverted", e->PctConverted);
        f.Read(n, "ToStat", e->ToStat);
        f.Read(n, "ToValue", e->ToValue);
        effect = e;
    } else if (kind == "ChanceStatDamageEffect") {
        auto e = std::make_shared<ChanceStatDamageEffect>();
        f.Read(n, "Chance", e->Chance);
        effect = e;
    } else if (kind == "ClassBonusEffect") {
        auto e = std::make_shared<ClassBonusEffect>();
        ReadEnum(f, n, "CardType", e->CardType);
        f.Read(n, "StatDisplayedName", e->StatDisplayedName);
        f.Read(n, "StatName", e->StatName);
        effect = e;
    } else if (kind == "GainStatEveryKilledEnemiesEffect") {
        auto e = std::make_shared<GainStatEveryKilledEnemiesEffect>();
        f.Read(n, "Stat", e->Stat);
        f.Read(n, "StatNumber", e->StatNumber);
        effect = e;
    } else if (kind == "GainStatForEveryStatEffect") {
        auto e = std::make_shared<GainStatForEveryStatEffect>();
        f.Read(n, "NumberStatScaled", e->NumberStatScaled);
        f.Read(n, "StatScaled", e->StatScaled);
        effect = e;
    } else if (kind == "HpCapEffect") {
        auto e = std::make_shared<HpCapEffect>();
        f.Read(n, "SetCapToCurrentMaxHp", e->SetCapToCurrentMaxHp);
        effect = e;
    } else if (kind == "HealingEffect") {
        effect = std::make_shared<HealingEffect>();
    } else if (kind == "PacifistEffect") {
        effect = std::make_shared<PacifistEffect>();
    } else if (kind == "ReplaceEffect") {
        effect = std::make_shared<ReplaceEffect>();
    } else if (kind == "TierEffect") {
        effect = std::make_shared<TierEffect>();
    } else if (kind == "MixEffect") {
        effect = std::make_shared<MixEffect>();
    } else if (kind == "StartingItemEffect") {
        auto e = std::make_shared<StartingItemEffect>();
        ReadEnum(f, n, "ItemType", e->ItemType);
        f.Read(n, "ItemNumber", e->ItemNumber);
        int item = 0;
        if (f.Read(n, "Item", item)) {
            Fields field = f;
            m_pendingReferences.push_back([this, e, item, field] {
                auto card = m_cards.find(item);
                if (card == m_cards.end()) {
                    field.Report("Item", fmt::format("no card has card number {}", item));
                } else {
                    e->Item = card->second;
                }
            });
        }
        effect = e;
    } else if (kind == "DealDamageWhenDeathEffect") {
        auto e = std::make_shared<DealDamageWhenDeathEffect>();
        f.Read(n, "Chance", e->Chance);
        f.Read(n, "Stat", e->Stat);
        effect = e;
    } else if (kind == "DealDamageWhenPickupGoldEffect") {
        auto e = std::make_shared<DealDamageWhenPickupGoldEffect>();
        f.Read(n, "Chance", e->Chance);
        f.Read(n, "Stat", e->Stat);
        effect = e;
    } else if (kind == "NullEffect") {
        effect = std::make_shared<NullEffect>();
    } else if (kind == "ProjectileEffect" || kind == "AlienEyesEffect") {
        auto e =
            kind == "ProjectileEffect" ? std::make_shared<ProjectileEffect>() : std::make_shared<AlienEyesEffect>();
        e->WeaponStats = ReadRangedStatsRecord(f, n, "WeaponStats");
        f.Read(n, "AutoTargetEnemy", e->AutoTargetEnemy);
        effect = e;
    } else if (kind == "ProjectilesOnHitEffect") {
        auto e = std::make_shared<ProjectilesOnHitEffect>();
        e->weaponStats = ReadRangedStatsRecord(f, n, "weaponStats");
        f.Read(n, "AutoTargetEnemy", e->AutoTargetEnemy);
        effect = e;
    } else if (kind == "ExplodingEffect") {
        auto e = std::make_shared<ExplodingEffect>();
        readExploding(*e);
        effect = e;
    } else if (kind == "ItemExplodingEffect") {
        auto e = std::make_shared<ItemExplodingEffect>();
        readExploding(*e);
        e->WeaponStats = std::make_shared<WeaponStats>();
        ReadRecord(f, n, "WeaponStats", *e->WeaponStats, std::bind_front(&ContentReader::ReadWeaponStats, this));
        effect = e;
    } else if (kind == "WeaponStackEffect") {
        auto e = std::make_shared<WeaponStackEffect>();
        f.Read(n, "WeaponStackedName", e->WeaponStackedName);
        f.Read(n, "WeaponStackedID", e->WeaponStackedID);
        f.Read(n, "StatDisplayedName", e->StatDisplayedName);
        f.Read(n, "StatName", e->StatName);
        effect = e;
    } else if (kind == "RemoveSpeedEffect") {
        auto e = std::make_shared<RemoveSpeedEffect>();
        f.Read(n, "MaxRemoved", e->MaxRemoved);
        effect = e;
    } else if (kind == "BurnChanceEffect") {
        auto e = std::make_shared<BurnChanceEffect>();
        readBurning(e->BurningData);
        effect = e;
    } else if (kind == "BurningEffect") {
        auto e = std::make_shared<BurningEffect>();
        readBurning(e->BurningData);
        effect = e;
    } else if (kind == "SlowInZoneEffect") {
        effect = std::make_shared<SlowInZoneEffect>();
    } else if (kind == "StructureEffect") {
        auto e = std::make_shared<StructureEffect>();
        readStructure(e);
        effect = e;
    } else if (kind == "TurretEffect") {
        auto e = std::make_shared<TurretEffect>();
        readStructure(e);
        f.Read(n, "ShootingAnimationSpeed", e->ShootingAnimationSpeed);
        f.Read(n, "IsBurning", e->IsBurning);
        f.Read(n, "IsSpawning", e->IsSpawning);
        effect = e;
    } else if (kind == "WeaponBonusEffect") {
        effect = std::make_shared<WeaponBonusEffect>();
    } else {
        f.Report("Kind", fmt::format("\"{}\" names no effect kind", kind));
        return nullptr;
    }
    ReadEffectBase(f, n, *effect);
    return effect;
}

void ContentReader::ReadBurningData(Fields& fields, const Json& node, BurningData& burning) {
    fields.Read(node, "Chance", burning.Chance);
    fields.Read(node, "Damage", burning.Damage);
    fields.Read(node, "Duration", burning.Duration);
    fields.Read(node, "Spread", burning.Spread);
    ReadEnum(fields, node, "BurningType", burning.BurningType);
}

void ContentReader::ReadWeaponStats(Fields& f, const Json& n, WeaponStats& stats) {
    f.Read(n, "coolDown", stats.coolDown);
    f.Read(n, "damage", stats.damage);
    f.Read(n, "accuracy", stats.accuracy);
    f.Read(n, "critChance", stats.critChance);
    f.Read(n, "critDamage", stats.critDamage);
    f.Read(n, "minRange", stats.minRange);
    f.Read(n, "maxRange", stats.maxRange);
    f.Read(n, "knockback", stats.knockback);
    f.Read(n, "effectScale", stats.effectScale);
    f.Read(n, "lifeSteal", stats.lifeSteal);
    f.Read(n, "Remarks", stats.Remarks);
    ReadRecords(f, n, "ScalingStats", stats.ScalingStats, [](Fields& sf, const Json& sn, ScalingStat& scaling) {
        sf.Read(sn, "StatName", scaling.StatName);
        sf.Read(sn, "StatScale", scaling.StatScale);
    });
    f.Read(n, "ShootingSounds", stats.ShootingSounds);
    f.Read(n, "IsHealing", stats.IsHealing);
    f.Read(n, "CustomOnCooldownSprite", stats.CustomOnCooldownSprite);
    f.Read(n, "Recoil", stats.Recoil);
    f.Read(n, "RecoilDuration", stats.RecoilDuration);
    f.Read(n, "AdditionalCooldownEveryXShots", stats.AdditionalCooldownEveryXShots);
    f.Read(n, "AdditionalCooldownMultiplier", stats.AdditionalCooldownMultiplier);
}

void ContentReader::ReadRangedWeaponStats(Fields& f, const Json& n, RangedWeaponStats& stats) {
    ReadWeaponStats(f, n, stats);
    f.Read(n, "NbProjectiles", stats.NbProjectiles);
    f.Read(n, "ProjectileSpread", stats.ProjectileSpread);
    f.Read(n, "Piercing", stats.Piercing);
    f.Read(n, "PiercingDmgReduction", stats.PiercingDmgReduction);
    f.Read(n, "Bounce", stats.Bounce);
    f.Read(n, "BounceDmgReduction", stats.BounceDmgReduction);
    f.Read(n, "ProjectileSpeed", stats.ProjectileSpeed);
    f.Read(n, "InCreaseProjectileSpeedWithRange", stats.InCreaseProjectileSpeedWithRange);
    f.Read(n, "ProjectileTemplatePath", stats.ProjectileTemplatePath);
    f.Read(n, "ProjectileScene", stats.ProjectileScene);
}

void ContentReader::ReadMeleeWeaponStats(Fields& f, const Json& n, MeleeWeaponStats& stats) {
    ReadWeaponStats(f, n, stats);
    f.Read(n, "DealDmgOnReturen", stats.DealDmgOnReturen);
    f.Read(n, "AlternateAttackType", stats.AlternateAttackType);
}

std::unique_ptr<ItemService> ContentReader::ReadItemService(std::string_view text, const std::string& path,
                                                            const GameData& data) {
    std::optional<Json> document = ParseObject(text, path);
    if (!document) return nullptr;
    m_effects.clear();
    for (const std::shared_ptr<Effect>& effect : data.AllEffects)
        m_effects.emplace(effect->Id, effect);
    auto service = std::make_unique<ItemService>();
    Fields fields("ItemService");
    std::vector<std::string> elites;
    if (fields.Read(*document, "Elites", elites)) {
        Fields list = fields.Child("Elites");
        for (size_t i = 0; i < elites.size(); ++i) {
            std::shared_ptr<MonsterSettings> monster = data.FindMonster(elites[i]);
            if (!monster) {
                list.Element(i).ReportHere(fmt::format("names no monster of AllMonsters: \"{}\"", elites[i]));
            } else {
                service->Elites.push_back(monster);
            }
        }
    }
    fields.Read(*document, "PickTemplate", service->PickTemplate);
    ReadRecords(fields, *document, "Sets", service->Sets, [this](Fields& f, const Json& n, SuitCardEffect& set) {
        ReadEnum(f, n, "WeaponClass", set.WeaponClass);
        f.Read(n, "Remarks", set.Remarks);
        ReadRecords(f, n, "SetBonuses", set.SetBonuses, [this](Fields& tf, const Json& tn, SetEffects& tier) {
            ReadEffectReferences(tf, tn, "Effects", tier.Effects);
        });
    });
    fields.Read(*document, "StatMaxHpSprite", service->StatMaxHpSprite);
    fields.Read(*document, "BoxSprite", service->BoxSprite);
    fields.Read(*document, "LegendaryBoxSprite", service->LegendaryBoxSprite);
    fields.ReportUnknownKeys(*document);
    Collect(fields);
    return service;
}

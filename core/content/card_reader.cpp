/*
 * Fills card objects from records, one reader function per kind of card. ReadCards hands each list
 * to RecordFields with the matching reader, and each card reader first reads the shared fields
 * through ReadCardBase, then its own. Numbers with a bound go through ReadInRange, which reports a
 * value outside and brings it to the nearer end. Effects and other cards are read as references,
 * not as nested records.
 */
#include "core/content/card_reader.h"

#include <memory>

#include "combat/cards/attack_type.h"
#include "combat/cards/card_type.h"
#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/level_up_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/weapons/melee_weapon_stats.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/content/appearance_data.h"
#include "core/content/content_ranges.h"
#include "core/content/game_data.h"
#include "core/content/record_fields.h"
#include "core/content/weapon_stats_reader.h"

// The strings are the names of the lists in the content, and each must match the list it fills. A
// new kind of card needs a line here as well as its reader.
void CardReader::ReadCards(RecordFields& fields, GameData& data) {
    fields.ReadRecords("AllWeapon", data.AllWeapon, ReadWeaponCard);
    fields.ReadRecords("AllCharacter", data.AllCharacter, ReadCharacterCard);
    fields.ReadRecords("AllProp", data.AllProp, ReadPropCard);
    fields.ReadRecords("AllDifficulty", data.AllDifficulty, ReadDifficultyCard);
    fields.ReadRecords("AllLevelUpCards", data.AllLevelUpCards, ReadLevelUpCard);
}

// Both character and item cards use this for their looks, so a field added here reaches both.
void CardReader::ReadAppearance(RecordFields& fields, AppearanceData& appearance) {
    fields.Read("CardNumber", appearance.CardNumber);
    fields.Read("SpritePath", appearance.SpritePath);
    fields.Read("Position", appearance.Position);
    // Priority and depth share one range, −32768 to 32767; an authored 40000 is reported and
    // becomes 32767.
    fields.ReadInRange("DisplayPriority", appearance.DisplayPriority, ContentRanges::ORDER);
    fields.ReadInRange("Depth", appearance.Depth, ContentRanges::ORDER);
    fields.Read("Remarks", appearance.Remarks);
}

// The fields that every kind of card has. It leaves the kind's own fields alone, so the calling
// reader must read those itself.
void CardReader::ReadCardBase(RecordFields& fields, CardBase& card) {
    fields.Read("ID", card.ID);
    fields.Read("CardNumber", card.CardNumber);
    fields.ReadEnumList("CardTypes", card.CardTypes);
    fields.Read("ItemName", card.ItemName);
    fields.Read("ItemType", card.ItemType);
    fields.Read("IconPath", card.IconPath);
    fields.Read("PropertyDescribe", card.PropertyDescribe);
    fields.Read("SkillNumber", card.SkillNumber);
    fields.ReadReferences("Effects", card.Effects);
    fields.Read("Remarks", card.Remarks);
}

void CardReader::ReadWeaponCard(RecordFields& fields, WeaponCard& card) {
    ReadCardBase(fields, card);
    fields.ReadEnum("AttackType", card.AttackType);
    fields.Read("InGameSpritePath", card.InGameSpritePath);
    // A price of 1500000 is reported and read as 1000000, and a negative one becomes 0.
    fields.ReadInRange("BaseWeaponPrice", card.BaseWeaponPrice, ContentRanges::PRICE);
    fields.ReadInRange("WeaponLevel", card.WeaponLevel, ContentRanges::TIER);
    fields.Read("WeaponDefaultLock", card.WeaponDefaultLock);
    // Names the weapon of the next tier, which may stand later in the same list, so it cannot be
    // looked up on the spot.
    fields.ReadReference("HigherLevelCard", card.HigherLevelCard);
    // AttackType must have been read by now, since it decides which stats class is made. Every
    // value other than SHOOT gets melee stats, so a new attack type that fires projectiles needs
    // its own case here.
    if (card.AttackType == AttackType::SHOOT) {
        auto stats = std::make_shared<RangedWeaponStats>();
        // The record is read through the concrete type, because the ranged reader fills fields
        // that the card's general Stats pointer does not expose. The pointer is set afterwards
        // without looking at how the read went, so a card that gets this far has stats.
        fields.ReadRecord("Stats", *stats, WeaponStatsReader::ReadRangedWeaponStats);
        card.Stats = stats;
    } else {
        auto stats = std::make_shared<MeleeWeaponStats>();
        fields.ReadRecord("Stats", *stats, WeaponStatsReader::ReadMeleeWeaponStats);
        card.Stats = stats;
    }
}

void CardReader::ReadCharacterCard(RecordFields& fields, CharacterCard& card) {
    ReadCardBase(fields, card);
    fields.Read("DefaultLockState", card.DefaultLockState);
    fields.Read("FirstWeaponContent", card.FirstWeaponContent);
    fields.ReadReferences("FirstWeapons", card.FirstWeapons);
    fields.Read("AppearanceContent", card.AppearanceContent);
    fields.ReadRecords("AppearanceDatas", card.AppearanceDatas, ReadAppearance);
    fields.Read("WantedTags", card.WantedTags);
    fields.Read("MixLimit", card.MixLimit);
}

void CardReader::ReadPropCard(RecordFields& fields, PropCard& card) {
    ReadCardBase(fields, card);
    // The range allows tier 0 and tiers up to 100, wider than what the game draws from;
    // CardContentValidator checks that each drawn tier has a card.
    fields.ReadInRange("PropLevel", card.PropLevel, ContentRanges::TIER);
    fields.ReadInRange("BasePropPrice", card.BasePropPrice, ContentRanges::PRICE);
    fields.Read("PropDefaultLock", card.PropDefaultLock);
    fields.Read("AppearanceContent", card.AppearanceContent);
    fields.ReadRecords("AppearanceDatas", card.AppearanceDatas, ReadAppearance);
    fields.ReadInRange("NumberLimit", card.NumberLimit, ContentRanges::COUNT);
    fields.Read("Tags", card.Tags);
}

void CardReader::ReadDifficultyCard(RecordFields& fields, DifficultyCard& card) {
    ReadCardBase(fields, card);
    fields.ReadInRange("DifficultyLevel", card.DifficultyLevel, ContentRanges::LEVEL);
    fields.Read("testNumber", card.testNumber);
}

void CardReader::ReadLevelUpCard(RecordFields& fields, LevelUpCard& card) {
    ReadCardBase(fields, card);
    fields.ReadInRange("LevelUpCardLevel", card.LevelUpCardLevel, ContentRanges::TIER);
}

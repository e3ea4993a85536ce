#pragma once

class CardBase;
class CharacterCard;
class DifficultyCard;
class GameData;
class LevelUpCard;
class PropCard;
class RecordFields;
class WeaponCard;
struct AppearanceData;

/// Reads the cards of every kind: weapons (chained by "HigherLevelCard", stats ranged for SHOOT weapons and
/// melee otherwise), characters (their first weapons by card number), items, difficulties and level-up cards,
/// each listing its effects by id; and the looks they carry.
class CardReader final {
public:
    static void ReadCards(RecordFields& fields, GameData& data);
    static void ReadAppearance(RecordFields& fields, AppearanceData& appearance);

private:
    static void ReadCardBase(RecordFields& fields, CardBase& card);
    static void ReadWeaponCard(RecordFields& fields, WeaponCard& card);
    static void ReadCharacterCard(RecordFields& fields, CharacterCard& card);
    static void ReadPropCard(RecordFields& fields, PropCard& card);
    static void ReadDifficultyCard(RecordFields& fields, DifficultyCard& card);
    static void ReadLevelUpCard(RecordFields& fields, LevelUpCard& card);
};

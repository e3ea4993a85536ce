/*
 * Builds interface text from translation keys. Tables map card types and stat names to keys, and
 * the getters translate a key and, where numbers or nested text belong, pass the result through
 * Fill. Fill replaces numbered placeholders in one pass and does not look again at what it
 * inserted, which lets some getters return text that still holds a placeholder for their caller.
 * Lookups that miss fall back to a value instead of failing.
 */
#include "combat/text/game_ui_text.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/localizer.h"

namespace {

using engine::Localizer;

std::string FillWith(std::string_view format, std::initializer_list<std::string> args) {
    // Fill takes a span of strings, so the arguments are copied into a vector that lives until it
    // returns.
    std::vector<std::string> list(args);
    return GameUIText::Fill(format, list);
}

}  // namespace

// A card type with no row here gets empty text from CardTypeText, without a log entry, so a new
// type needs its own row.
const std::map<CardType, std::string>& GameUIText::CardTypeTextKeys() {
    // Built on the first call and kept for the whole program, so the returned reference stays
    // valid.
    static const std::map<CardType, std::string> table{
        {CardType::Character, "Txt_GameUI_Character"},
        {CardType::Difficulty, "Txt_GameUI_Difficulty"},
        {CardType::LevelUp, "Txt_GameUI_Upgrade"},
        {CardType::Prop, "Txt_GameUI_Item"},
        {CardType::Unique, "Txt_Type_Unique"},
        {CardType::Astrict, "Txt_Type_Limited"},
        {CardType::Primitive, "Txt_Type_Primitive"},
        {CardType::Precise, "Txt_Type_Precise"},
        {CardType::Heavy, "Txt_Type_Heavy"},
        {CardType::Ethereal, "Txt_Type_Ethereal"},
        {CardType::Gun, "Txt_Type_Gun"},
        {CardType::Support, "Txt_Type_Support"},
        {CardType::Unarmed, "Txt_Type_Unarmed"},
        {CardType::Blunt, "Txt_Type_Blunt"},
        {CardType::Elemental, "Txt_Stats_Name_Elemental"},
        {CardType::Tool, "Txt_GameUI_Tool"},
        {CardType::Blade, "Txt_Type_Blade"},
        {CardType::Explosive, "Txt_Type_Explosive"},
        {CardType::Medical, "Txt_Type_Medical"},
        {CardType::Medieval, "Txt_Type_Medieval"},
    };
    return table;
}

// The transparent comparator std::less<> lets StatTextKey search with a string_view without
// building a string first. A stat with no row shows its own key as the text key.
const std::map<std::string, std::string, std::less<>>& GameUIText::StatTextKeys() {
    static const std::map<std::string, std::string, std::less<>> table{
        {"stat_max_hp", "Txt_Stats_Name_MaxHP"},
        {"stat_hp_regeneration", "Txt_Stats_Name_HPRegeneration"},
        {"stat_lifesteal", "Txt_Stats_Name_LifeSteal"},
        {"stat_percent_damage", "Txt_Stats_Name_Damage"},
        {"stat_melee_damage", "Txt_Stats_Name_MeleeDamage"},
        {"stat_ranged_damage", "Txt_Stats_Name_RangedDamage"},
        {"stat_elemental_damage", "Txt_Stats_Name_ElementalDamage"},
        {"stat_attack_speed", "Txt_Stats_Name_AttackSpeed"},
        {"stat_crit_chance", "Txt_Stats_Name_CritChance"},
        {"stat_engineering", "Txt_Stats_Name_Engineering"},
        {"stat_range", "Txt_Stats_Name_Range"},
        {"stat_armor", "Txt_Stats_Name_Armor"},
        {"stat_dodge", "Txt_Stats_Name_Dodge"},
        {"stat_speed", "Txt_Stats_Name_Speed"},
        {"stat_luck", "Txt_Stats_Name_Luck"},
        {"stat_harvesting", "Txt_Stats_Name_Harvesting"},
        {"enemy_speed", "Txt_Stats_Name_EnemySpeed"},
        {"map_size", "Txt_Effect_MapSize"},
        {"number_of_enemies", "Txt_GameUI_Enemies"},
        {"xp_gain", "Txt_GameUI_XPGain"},
        {"items_price", "Txt_GameUI_ItemsPrice"},
        {"materials", "Txt_GameUI_Materials"},
        {"starting_item", "Txt_Effect_StartingItem"},
        {"gold_drops", "Txt_Effect_GoldDrops"},
        {"stat_damage", "Txt_GameUI_Damage"},
        {"pickup_range", "Txt_Effect_PickupRange"},
        {"enemy_gold_drops", "Txt_GameUI_Tip_MaterialsDropped"},
        {"knockback", "Txt_Stats_Name_Knockback"},
        {"explosion_size", "Txt_Stats_Name_ExplosionSize"},
        {"explosion_damage", "Txt_Stats_Name_ExplosionDamage"},
        {"weapon_stick", "Txt_Weapon_Name_Stick"},
        {"weapons_price", "Txt_GameUI_WeaponPrice"},
        {"structure", "Txt_GameUI_Structure"},
        {"enemy_health", "Txt_Effect_EnemyHealth"},
        {"enemy_damage", "Txt_Effect_EnemyDamage"},
    };
    return table;
}

// Covers tiers -1 to 6; a tier outside that range has to be added here before TierNumeral can find
// it.
const std::map<int, std::string>& GameUIText::TierNumerals() {
    static const std::map<int, std::string> table{{-1, ""}, {0, ""},  {1, ""},  {2, "Ⅱ"},
                                                  {3, "Ⅲ"}, {4, "Ⅳ"}, {5, "Ⅴ"}, {6, "Ⅵ"}};
    return table;
}

std::string GameUIText::TierNumeral(int tier) {
    auto it = TierNumerals().find(tier);
    if (it != TierNumerals().end()) return it->second;
    // Tier 7, for example, has no row: it is logged and the caller gets an empty string.
    engine::Log::Warning("GameUIText: no tier numeral for {}", tier);
    return {};
}

std::string_view GameUIText::StatTextKey(std::string_view key) {
    auto it = StatTextKeys().find(key);
    // The result is a view, not a copy. On a hit it points into the static table; on a miss it is
    // the caller's own key and lasts only as long as that text does.
    return it == StatTextKeys().end() ? key : std::string_view(it->second);
}

std::string GameUIText::CardTypeText(CardType type) {
    auto it = CardTypeTextKeys().find(type);
    return it == CardTypeTextKeys().end() ? std::string() : Localizer::Translate(it->second);
}

std::string GameUIText::Number(float value) {
    // Seven significant digits hide float noise and drop trailing zeros: 0.1f gives "0.1" and 3.0f
    // gives "3". Larger values switch to an exponent, so 12345678 becomes "1.234568e+07".
    return fmt::format("{:.7g}", value);
}

// Placeholders may repeat or come in any order. One that cannot be filled is copied as it stands,
// so bad text in a translation shows on screen instead of throwing.
std::string GameUIText::Fill(std::string_view format, std::span<const std::string> args) {
    std::string result;
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            size_t close = format.find('}', i + 1);
            // An opening brace with no closing one, or an empty pair, is ordinary text.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                // At most three digits, so the stoi below cannot overflow; a longer number stays
                // as literal text.
                bool numeric = digits.size() <= 3 && digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (numeric) {
                    size_t index = static_cast<size_t>(std::stoi(std::string(digits)));
                    // With two arguments, "{2}" has nothing to take and is kept as written.
                    if (index < args.size()) {
                        result += args[index];
                        // Continues behind the placeholder in the format, so braces inside the
                        // inserted argument are not expanded.
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // Only one character is consumed, so a later brace still gets its turn: "{{0}" filled with
        // "5" gives "{5".
        result += format[i];
        ++i;
    }
    return result;
}

std::string GameUIText::GetCharacterSelectionText() {
    return Localizer::Translate("Txt_GameUI_CharacterSelection");
}
std::string GameUIText::GetWeaponSelectionText() {
    return Localizer::Translate("Txt_GameUI_WeaponSelection");
}
std::string GameUIText::GetDifficultySelectionText() {
    return Localizer::Translate("Txt_GameUI_DifficultySelection");
}
std::string GameUIText::GetWaveText() {
    // Returned without filling. GetShopText fills this same key with the wave number, so a
    // placeholder in the translation is still open here.
    return Localizer::Translate("Txt_GameUI_Wave");
}
std::string GameUIText::GetWaveCompletedText() {
    return Localizer::Translate("Txt_GameUI_WaveCompleted");
}
std::string GameUIText::GetRunWonText() {
    return Localizer::Translate("Txt_GameUI_Tip_RunWon");
}
std::string GameUIText::GetRunLostText() {
    return Localizer::Translate("Txt_GameUI_RunLost");
}

std::string GameUIText::GetRerollText() {
    // The second argument is itself "{0}", which Fill inserts untouched. If the translation is
    // "Reroll", the result is "Reroll - {0}", ready for the caller to fill once more.
    return FillWith("{0} - {1}", {Localizer::Translate("Txt_GameUI_Reroll"), "{0}"});
}

std::string GameUIText::GetRecycleText() {
    // Leaves an open "{0}" in the same way: "Recycle" becomes "Recycle(+{0})".
    return FillWith("{0}(+{1})", {Localizer::Translate("Txt_GameUI_Recycle"), "{0}"});
}

std::string GameUIText::GetShopText(int wave) {
    // Filled on its own first, because the outer Fill would not expand a placeholder inside an
    // argument. With "Wave {0}" and "Shop" as translations, wave 3 gives "Shop(Wave 3)".
    std::string waveText = FillWith(Localizer::Translate("Txt_GameUI_Wave"), {fmt::format("{}", wave)});
    return FillWith("{0}({1})", {Localizer::Translate("Txt_GameUI_Shop"), waveText});
}

std::string GameUIText::GetWeaponsText(int count, int max) {
    // The layout is fixed here and only the word is translated: 2 of 6 gives "Weapons(2/6)" when
    // the word is "Weapons".
    return FillWith("{0}({1}/{2})",
                    {Localizer::Translate("Txt_GameUI_Weapons"), fmt::format("{}", count), fmt::format("{}", max)});
}

std::string GameUIText::GetDangerText(int level) {
    // Here the translation is the format, so the level appears only where the translated text has
    // "{0}".
    return FillWith(Localizer::Translate("Txt_GameUI_Danger"), {fmt::format("{}", level)});
}

std::string GameUIText::GetNoneYetText() {
    return Localizer::Translate("Txt_GameUI_Tip_Noneyet");
}

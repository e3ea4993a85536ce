/*
 * Builds an effect's description from a text key, the argument texts and their signs.
 * `FormatEffectText` drives the work: it translates the sentence, looks up which argument
 * positions take a "+" or a "%", then translates, decorates and colours each argument before all
 * of them go into the sentence together. The positions come from two constant tables, built on
 * first use and only read afterwards, so the formatter keeps no other state and no call has to
 * come before another. Within one argument the order matters, because the "+" is decided by
 * parsing the bare text, before "%" or a colour tag is attached.
 */
#include "combat/effects/effect_text_formatter.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include <fmt/format.h>

#include "combat/text/game_ui_text.h"
#include "engine/io/localizer.h"

namespace {

using IndexTable = std::map<std::string, std::vector<int>, std::less<>>;

// Gives each key in `keys` the default list {0}, meaning only the first argument is decorated,
// then lets `exceptions` overrule it. The views passed in are copied into owned strings, so the
// table does not depend on the caller's storage.
IndexTable BuildTable(std::initializer_list<std::string_view> keys,
                      std::initializer_list<std::pair<std::string_view, std::vector<int>>> exceptions) {
    IndexTable table;
    // `emplace` leaves an existing entry alone, so a key listed twice does no harm and ends up
    // with one entry.
    for (std::string_view key : keys)
        table.emplace(std::string(key), std::vector<int>{0});
    // Assignment replaces the default list and does not add to it, so an exception has to name
    // position 0 again if that argument is still to be decorated: {0, 2} keeps it, {1} drops it.
    // `operator[]` also creates the entry when the key is absent from `keys`, so an exception
    // works on its own.
    for (const auto& [key, indexes] : exceptions)
        table[std::string(key)] = indexes;
    return table;
}

// A linear search is enough for lists of one or two positions. An empty list, which is what an
// unlisted text key gets, gives false for every index.
bool Contains(const std::vector<int>& list, int index) {
    return std::ranges::find(list, index) != list.end();
}

}  // namespace

// Positions that may show a "+", by text key. An entry only permits the sign: `GetSignPrefix`
// still looks at the text, so under "stat_armor" the argument "3" becomes "+3" while "-3" stays as
// it is. A listed key has a second effect in `FormatEffectText`, which puts the argument in front
// of a sentence that has no {0}.
const IndexTable& EffectTextFormatter::PlusArgs() {
    // The function-local static is built once, on the first call, and the language makes that
    // initialisation thread-safe. Later calls return a reference to the same map, so iterators
    // taken from separate calls can be compared. Positions count from zero, as the placeholders
    // do: {0, 4} marks the first and the fifth argument.
    static const IndexTable table = BuildTable({"stat_max_hp",
                                                "stat_damage",
                                                "stat_armor",
                                                "stat_crit_chance",
                                                "stat_luck",
                                                "stat_attack_speed",
                                                "stat_elemental_damage",
                                                "stat_hp_regeneration",
                                                "stat_lifesteal",
                                                "stat_melee_damage",
                                                "stat_percent_damage",
                                                "stat_dodge",
                                                "stat_engineering",
                                                "stat_range",
                                                "stat_ranged_damage",
                                                "stat_speed",
                                                "stat_harvesting",
                                                "xp_gain",
                                                "items_price",
                                                "number_of_enemies",
                                                "map_size",
                                                "enemy_speed",
                                                "effect_stack_stat",
                                                "effect_piercing_damage",
                                                "effect_weapon_specific_bonus",
                                                "Txt_Effect_PickUpLuck",
                                                "effect_deal_dmg_when_death",
                                                "effect_weapon_class_bonus",
                                                "effect_weapon_bonus",
                                                "effect_weapon_stack",
                                                "effect_unique_weapon_bonus",
                                                "effect_consumable_heal",
                                                "effect_pickup_range",
                                                "effect_on_hit",
                                                "effect_chance_double_gold",
                                                "effect_heal_when_pickup_gold",
                                                "effect_item_box_gold",
                                                "effect_stat_while_not_moving",
                                                "knockback",
                                                "effect_gain_stat_end_of_wave",
                                                "Txt_Effect_GainStatForEveryStatEffect",
                                                "Txt_Effect_GainStatForEveryStatEffect_LivingEnemy",
                                                "effect_gain_stat_every_killed_enemies",
                                                "effect_gold_drops",
                                                "effect_neutral_gold_drops",
                                                "enemy_gold_drops",
                                                "effect_gain_pct_gold_start_wave",
                                                "effect_free_shop_reroll",
                                                "effect_instant_gold_attracting",
                                                "explosion_size",
                                                "explosion_damage",
                                                "chal_stat_desc",
                                                "Txt_Effect_ClassBonus",
                                                "Txt_Effect_UniqueWeapon",
                                                "Txt_Effect_StartWaveGold",
                                                "Txt_Effect_StartWaveGold_EndLess",
                                                "pickup_range",
                                                "Txt_Effect_InstantAttracting",
                                                "Txt_Effect_NotMove",
                                                "Txt_Effect_StatOnHit",
                                                "Txt_Effect_WeaponStack",
                                                "Txt_Effect_EveryKilledEnemies",
                                                "Txt_Effect_ConsumableHeal",
                                                "Txt_Effect_BoxGold",
                                                "Txt_Effect_FreeShop",
                                                "Txt_Effect_BurningCooldownReduction",
                                                "Txt_Effect_ChanceDoubleGold",
                                                "Txt_Effect_PiercingDamage",
                                                "Txt_Effect_Bounce",
                                                "Txt_Effect_ExplodeDeath",
                                                "Txt_Effect_RecyclingGains",
                                                "Txt_Effect_HPStartWave",
                                                "Txt_Effect_BurnChance",
                                                "Txt_Effect_Torture",
                                                "Txt_Effect_RemoveSpeed",
                                                "Txt_Effect_StatsStacking",
                                                "Txt_Effect_Stat",
                                                "Txt_Effect_HPCap",
                                                "weapons_price",
                                                "Txt_Effect_MaxNotMove",
                                                "Txt_Effect_Moving",
                                                "Txt_Effect_MaxMoving",
                                                "Txt_Effect_ConsumableStatsWhileMax",
                                                "Txt_Effect_ConsumableStatsWhileMax_Wave",
                                                "Txt_Effect_DamageAgainstBosses",
                                                "enemy_health",
                                                "enemy_damage",
                                                "Txt_Effect_UpgradeRandomWeapon",
                                                "Txt_Effect_StatsNextWave",
                                                "Txt_Effect_StatsNextWavePercent",
                                                "Txt_Effect_HealOnCritKill"},
                                               {{"Txt_Effect_GainStatForEveryStatEffect", {0, 4}},
                                                {"Txt_Effect_GainStatForEveryStatEffect_LivingEnemy", {0, 4}},
                                                {"Txt_Effect_EveryKilledEnemies", {0, 3}},
                                                {"Txt_Effect_MaxNotMove", {0, 2}},
                                                {"Txt_Effect_MaxMoving", {0, 2}}});
    return table;
}

// Positions that get a "%", by text key. This table is independent of `PlusArgs`, and a key may be
// in both with different positions. "Txt_Effect_EveryKilledEnemies" has {0, 3} there and {3} here,
// so an argument 0 of "2" becomes "+2" and an argument 3 of "10" becomes "+10%".
const IndexTable& EffectTextFormatter::PercentArgs() {
    // Several exceptions here leave out position 0 on purpose of the table's replace rule: with
    // {1}, "Txt_Effect_IncreaseStat" keeps its first argument bare and puts the "%" on the second.
    // When a translation's arguments are reordered in code, the positions here and in `PlusArgs`
    // have to move with them.
    static const IndexTable table = BuildTable({"Txt_Effect_IncreaseStat",
                                                "Txt_Effect_ReduceStat",
                                                "xp_gain",
                                                "items_price",
                                                "number_of_enemies",
                                                "effect_burn_chance",
                                                "effect_start_wave_less_hp",
                                                "effect_deal_dmg_when_pickup_gold",
                                                "effect_deal_dmg_when_death",
                                                "effect_piercing_damage",
                                                "effect_remove_speed",
                                                "info_pos_stat_crit_chance",
                                                "info_neg_stat_crit_chance",
                                                "info_pos_stat_lifesteal",
                                                "info_neg_stat_lifesteal",
                                                "info_pos_stat_percent_damage",
                                                "info_neg_stat_percent_damage",
                                                "info_pos_stat_dodge",
                                                "info_neg_stat_dodge",
                                                "info_pos_stat_speed",
                                                "info_neg_stat_speed",
                                                "info_pos_stat_attack_speed",
                                                "info_neg_stat_attack_speed",
                                                "info_pos_stat_luck",
                                                "info_neg_stat_luck",
                                                "info_pos_stat_armor",
                                                "info_neg_stat_armor",
                                                "damage_scaling",
                                                "effect_pickup_range",
                                                "effect_chance_double_gold",
                                                "effect_gain_pct_gold_start_wave",
                                                "Txt_Effect_PickUpLuck",
                                                "effect_enemy_speed",
                                                "effect_recycling_gains",
                                                "map_size",
                                                "enemy_speed",
                                                "effect_dodge_cap",
                                                "effect_gold_on_crit_kill",
                                                "effect_explode_custom",
                                                "effect_convert_stat_end_of_wave",
                                                "effect_gold_drops",
                                                "effect_neutral_gold_drops",
                                                "enemy_gold_drops",
                                                "effect_harvesting_growth",
                                                "effect_instant_gold_attracting",
                                                "effect_explode_on_death",
                                                "info_pos_stat_harvesting",
                                                "effect_burning_cooldown_reduction",
                                                "effect_explode_melee",
                                                "gold_drops",
                                                "Txt_Effect_HarvestingGrowth",
                                                "Txt_Effect_StatDamage",
                                                "Txt_Effect_DodgeCap",
                                                "Txt_Effect_StartWaveGold",
                                                "Txt_Effect_StartWaveGold_EndLess",
                                                "pickup_range",
                                                "Txt_Effect_ConvertEndWave",
                                                "Txt_Effect_EveryKilledEnemies",
                                                "Txt_Effect_CritKill",
                                                "Txt_Effect_ExplodeChance",
                                                "Txt_Effect_ExplodeMelee",
                                                "Txt_Effect_InstantAttracting",
                                                "Txt_Effect_PickupHeal",
                                                "Txt_Effect_DmgDeathLuck",
                                                "Txt_Effect_BurningCooldownReduction",
                                                "Txt_Effect_ChanceDoubleGold",
                                                "Txt_Effect_PiercingDamage",
                                                "Txt_Effect_ExplodeDeath",
                                                "Txt_Effect_RecyclingGains",
                                                "Txt_Effect_HPStartWave",
                                                "Txt_Effect_BurnChance",
                                                "Txt_Effect_RemoveSpeed",
                                                "weapons_price",
                                                "Txt_Effect_MaxNotMove",
                                                "Txt_Effect_MaxMoving",
                                                "Txt_Effect_ConvertStatsHalfWave",
                                                "Txt_Effect_ExplodeOnConsumable",
                                                "Txt_Effect_DamageAgainstBosses",
                                                "Txt_Effect_DmgWhenHeal",
                                                "Txt_Effect_HealOnDodge",
                                                "Txt_Effect_DmgOnDodge",
                                                "Txt_Effect_GiantCritDamage",
                                                "Txt_Effect_StructuresCooldownReduction",
                                                "Txt_Effect_StatsNextWavePercent",
                                                "Txt_Effect_HealOnCritKill"},
                                               {{"Txt_Effect_IncreaseStat", {1}},
                                                {"Txt_Effect_ReduceStat", {1}},
                                                {"info_pos_stat_harvesting", {1}},
                                                {"Txt_Effect_StatDamage", {1}},
                                                {"Txt_Effect_EveryKilledEnemies", {3}},
                                                {"effect_remove_speed", {0, 1}},
                                                {"Txt_Effect_RemoveSpeed", {0, 1}},
                                                {"Txt_Effect_MaxMoving", {0, 2}},
                                                {"Txt_Effect_GiantCritDamage", {0, 1}}});
    return table;
}

// Matches the key exactly, including case. The map's transparent comparator lets `find` take the
// view directly, without building a string for the lookup. The list is returned by value, so
// changing the result cannot alter the shared table.
std::vector<int> EffectTextFormatter::GetPlusArgs(std::string_view key) {
    auto it = PlusArgs().find(key);
    return it == PlusArgs().end() ? std::vector<int>{} : it->second;
}

// An unknown key is an ordinary case and yields an empty list, so none of its arguments gets a
// "%".
std::vector<int> EffectTextFormatter::GetPercentArgs(std::string_view key) {
    auto it = PercentArgs().find(key);
    return it == PercentArgs().end() ? std::vector<int>{} : it->second;
}

// Decides from the text alone, because arguments arrive as strings and may be names as well as
// numbers. "0" and "12" get the sign; "-4", "1.5", "12%" and a word do not.
std::string EffectTextFormatter::GetSignPrefix(std::string_view text) {
    long long number = 0;
    // `from_chars` ignores the locale, skips no spaces and accepts a leading minus but no leading
    // plus. A text that already starts with "+" therefore fails to parse and does not get a second
    // one.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end pointer has to reach the end of the text, otherwise "12 gold" would pass on its
    // leading digits. A number too large for `long long` reports an error and so counts as not
    // whole.
    bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
    return whole && number >= 0 ? "+" : "";
}

// `plus` and `percent` say what the tables allow for this position. With both set, "5" becomes
// "+5%" and "-5" becomes "-5%".
std::string EffectTextFormatter::DecorateArg(const std::string& text, bool plus, bool percent) {
    // The prefix is worked out from the undecorated text. Once "%" was attached, the text would no
    // longer parse as a whole number and the "+" would be lost.
    std::string result = plus ? GetSignPrefix(text) + text : text;
    // Unlike the "+", this is not tied to the text being a number: a word in a percent position
    // gets the "%" too.
    if (percent) result += "%";
    return result;
}

// `args` and `signs` run in parallel by index, and argument c belongs to placeholder {c}. `signs`
// may be shorter than `args`; the arguments beyond its end stay uncoloured.
std::string EffectTextFormatter::FormatEffectText(std::string_view textKey, std::span<const std::string> args,
                                                  std::span<const EffectSign> signs) {
    // The marker key is caught before any lookup, so it gives an empty result even if arguments
    // were passed.
    if (textKey == EMPTY_KEY) return {};
    // Only the translation goes through `StatTextKey`. The two table lookups below use `textKey`
    // as given, so the tables must list the keys that effects carry, not the ones they are mapped
    // to.
    std::string sentence = engine::Localizer::TryTranslate(GameUIText::StatTextKey(textKey)).value_or("");
    std::vector<int> plus = GetPlusArgs(textKey);
    std::vector<int> percent = GetPercentArgs(textKey);
    // Lets a bare stat name serve as a sentence. If "stat_armor" translates to just "Armor", it
    // becomes "{0} Armor", and the argument "3" gives "+3 Armor". The test looks at the plus table
    // only, so a key listed just for "%" gets no added placeholder.
    if (!plus.empty() && sentence.find("{0}") == std::string::npos) sentence = "{0} " + sentence;
    // With nothing to fill in, the sentence is returned as it stands, including any placeholders
    // it contains.
    if (args.empty()) return sentence;

    // Every argument is resolved first and put in at once, so a placeholder inside an argument's text (or a
    // brace in a translation) is never read as one.
    std::vector<std::string> filled;
    for (size_t c = 0; c < args.size(); ++c) {
        std::string_view open;
        // Only these two signs produce a colour. NEUTRAL adds no tag, and neither do FROM_VALUE
        // and FROM_ARG, which are not resolved here. The index is checked first because `signs`
        // can be empty.
        if (c < signs.size() && signs[c] == EffectSign::POSITIVE) open = POSITIVE_TAG;
        if (c < signs.size() && signs[c] == EffectSign::NEGATIVE) open = NEGATIVE_TAG;
        std::string_view argKey = GameUIText::StatTextKey(args[c]);
        // An argument may itself be a key, such as a stat's name, and is then shown translated. A
        // text without a translation, as a number normally is, is used unchanged. An empty
        // argument skips the translation and stays empty.
        std::string text = args[c].empty() ? args[c] : engine::Localizer::TryTranslate(argKey).value_or(args[c]);
        int index = static_cast<int>(c);
        // Decoration works on the translated text, since that is what the reader sees, while the
        // positions refer to the argument's place in `args`.
        std::string decorated = DecorateArg(text, Contains(plus, index), Contains(percent, index));
        // The tag goes on last, so that it encloses the "+" and "%" and does not get in the way of
        // the number parsing. For "xp_gain" with the argument "5" and POSITIVE, the result is
        // "<color=#28D121>+5%</color>". Each pass adds exactly one entry, coloured or not, which
        // keeps the indexes of `filled` equal to those of `args`.
        filled.push_back(open.empty() ? decorated : fmt::format("{}{}{}", open, decorated, CLOSE_TAG));
    }
    return GameUIText::Fill(sentence, filled);
}

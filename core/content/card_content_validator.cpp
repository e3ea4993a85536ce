/*
 * Checks loaded content and appends a path and a message to the caller's list for each problem,
 * leaving the content as it was. Effects are tested against a stat table built for the purpose,
 * applied cards against effects that act only on weapons, and tiers and weapon classes for gaps.
 * The term check first gathers the text keys in use, then looks for each one in every language.
 * Links between records must be resolved beforehand, because an unset Item counts as a problem
 * here.
 */
#include "core/content/card_content_validator.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "combat/effects/class_bonus_effect.h"
#include "combat/effects/convert_stat_effect.h"
#include "combat/effects/effect_text_formatter.h"
#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/null_effect.h"
#include "combat/effects/projectile_effect.h"
#include "combat/effects/starting_item_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/stat_gains_modification_effect.h"
#include "combat/effects/weapon_stack_effect.h"
#include "combat/items/item_service.h"
#include "combat/text/game_ui_text.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/game_data.h"
#include "core/run/player_run_data.h"

namespace {

using Problems = CardContentValidator::Problems;

void Add(Problems& out, std::string path, std::string message) {
    out.push_back(ContentValidator::Problem{std::move(path), std::move(message)});
}

// Names the effect by its id, not by its place in the list, so the path stays the same when
// records are reordered.
std::string EffectPath(const Effect& effect) {
    return fmt::format("GameData.AllEffects[\"{}\"]", effect.Id);
}

/// Terms of the weapon tooltips, shown for every weapon.
constexpr std::string_view WEAPON_TERMS[] = {
    "Txt_GameUI_Damage",        "Txt_GameUI_Critical",
    "Txt_GameUI_Cooldown",      "Txt_Stats_Name_Range",
    "Txt_Stats_Name_Knockback", "Txt_Stats_Name_Bounces",
    "Txt_Stats_Name_Piercing",  "Txt_Stats_Name_Damage",
    "Txt_GameUI_LifeSteal",     "Txt_Effect_AdditionalCooldwonText",
};

// True for effects whose Key must be an integer of the stat table. The typeid test matches the
// exact class Effect; a dynamic_cast would also let in every derived class, including those whose
// Key names a list. The two derived kinds that do write an integer are therefore admitted by type
// id.
bool IsPlainWrite(const Effect& effect) {
    return effect.CustomKey.empty() && effect.GetEffectTypeId() != "weapon_null" &&
           (typeid(effect) == typeid(Effect) || effect.GetEffectTypeId() == "replace" ||
            effect.GetEffectTypeId() == "pacifist");
}

// Tests one effect against the stat table. Apart from the first pair, the tests are independent,
// so a single effect can add several problems. Which tests apply depends on the effect's class,
// and a new effect class with its own key field needs its own test here.
void CheckEffect(Problems& out, const Effect& effect, const PlayerRunData& table) {
    std::string path = EffectPath(effect);
    // A missing key and a key holding another type both give false, so the messages cover either
    // case.
    auto isList = [&](std::string_view key) {
        auto it = table.Effects.find(key);
        return it != table.Effects.end() && std::holds_alternative<std::shared_ptr<EffectList>>(it->second);
    };
    auto isInt = [&](std::string_view key) {
        auto it = table.Effects.find(key);
        return it != table.Effects.end() && std::holds_alternative<int>(it->second);
    };
    // A CustomKey must name a list, whatever the storage. Without one, only KEY_VALUE storage is a
    // problem, since it has no list to store into.
    if (!effect.CustomKey.empty() && !isList(effect.CustomKey)) {
        Add(out, path + ".CustomKey", fmt::format("\"{}\" is no effect list of the stat table", effect.CustomKey));
    } else if (effect.CustomKey.empty() && effect.Storage == EffectStorage::KEY_VALUE) {
        Add(out, path + ".Storage", "KEY_VALUE storage needs a CustomKey");
    }
    if (IsPlainWrite(effect) && !isInt(effect.Key)) {
        Add(out, path + ".Key", fmt::format("\"{}\" is no integer key of the stat table", effect.Key));
    }
    // With a CustomKey the list has been checked above, so EffectKey is looked at only when there
    // is none.
    if (const auto* stat = dynamic_cast<const StatEffect*>(&effect); stat && effect.CustomKey.empty()) {
        if (!isList(stat->EffectKey))
            Add(out, path + ".EffectKey", fmt::format("\"{}\" is no effect list", stat->EffectKey));
    }
    // Unlike the plain stat effect, a conversion needs its EffectKey list even when a CustomKey is
    // set.
    if (const auto* convert = dynamic_cast<const ConvertStatEffect*>(&effect); convert && !isList(convert->EffectKey)) {
        Add(out, path + ".EffectKey", fmt::format("\"{}\" is no effect list", convert->EffectKey));
    }
    // For these two kinds Key itself is the name of a list, where a plain write needs an integer
    // under it.
    if ((dynamic_cast<const ProjectileEffect*>(&effect) || dynamic_cast<const ItemExplodingEffect*>(&effect)) &&
        !isList(effect.Key)) {
        Add(out, path + ".Key", fmt::format("\"{}\" is no effect list", effect.Key));
    }
    // Each modified stat needs a matching integer key with the prefix: a stat called "speed" is
    // looked up as "gain_speed". One problem is added per stat without such a key.
    if (const auto* gains = dynamic_cast<const StatGainsModificationEffect*>(&effect)) {
        for (const std::string& stat : gains->StatsModified) {
            if (!isInt("gain_" + stat)) Add(out, path + ".StatsModified", fmt::format("\"{}\" has no gain key", stat));
        }
    }
    // The step must be at least 1, so 0 and negative steps are reported. The target stat must
    // already have an entry among the table's linked bonuses; an ordinary integer key is not
    // enough.
    if (const auto* link = dynamic_cast<const GainStatForEveryStatEffect*>(&effect)) {
        if (link->NumberStatScaled <= 0) Add(out, path + ".NumberStatScaled", "a link needs a positive step");
        if (!table.LinkedStats.Bonuses.contains(link->Key)) {
            Add(out, path + ".Key", fmt::format("\"{}\" cannot take a linked bonus", link->Key));
        }
    }
    // Used only to ask whether a property name exists: RaiseProperty returns false for an unknown
    // name, and raising by 0 leaves the value of a known one as it was.
    WeaponStats probe;
    if (const auto* bonus = dynamic_cast<const ClassBonusEffect*>(&effect);
        bonus && !probe.RaiseProperty(bonus->StatName, 0)) {
        Add(out, path + ".StatName", fmt::format("\"{}\" names no weapon stat", bonus->StatName));
    }
    if (const auto* stack = dynamic_cast<const WeaponStackEffect*>(&effect);
        stack && !probe.RaiseProperty(stack->StatName, 0)) {
        Add(out, path + ".StatName", fmt::format("\"{}\" names no weapon stat", stack->StatName));
    }
    if (const auto* starting = dynamic_cast<const StartingItemEffect*>(&effect); starting && !starting->Item) {
        Add(out, path + ".Item", "no card to start with");
    }
}

// Splits a comma-separated list and drops empty pieces, so "A,,B" gives "A" and "B", and an empty
// string gives nothing. Spaces are kept: "A, B" gives "A" and " B", and the second is then looked
// up with its space.
std::vector<std::string> SplitTerms(std::string_view list) {
    std::vector<std::string> terms;
    for (auto piece : std::views::split(list, ',')) {
        std::string term(piece.begin(), piece.end());
        if (!term.empty()) terms.push_back(term);
    }
    return terms;
}

// Passes the cards of all five lists to one visitor, which must accept each card type; a visitor
// taking CardBase does. A new kind of card has to be added here, or its terms go unchecked.
template <class F>
void ForEachCard(const GameData& data, F&& visit) {
    for (const auto& card : data.AllCharacter)
        visit(*card);
    for (const auto& card : data.AllWeapon)
        visit(*card);
    for (const auto& card : data.AllProp)
        visit(*card);
    for (const auto& card : data.AllDifficulty)
        visit(*card);
    for (const auto& card : data.AllLevelUpCards)
        visit(*card);
}

/// The kinds that do nothing when applied: only a weapon or structure reads them from its own effect list, so on
/// any other card they never act. The item explosion is the one of the family that lists itself in the run data.
bool IsWeaponOnly(const Effect& effect) {
    return dynamic_cast<const NullEffect*>(&effect) && !dynamic_cast<const ItemExplodingEffect*>(&effect);
}

/// Characters, items, difficulties and upgrades act through the run data their effects are applied to.
void CheckAppliedCardEffects(Problems& out, std::string_view listPath, const auto& cards) {
    // Empty slots are skipped but still counted, so the indices in a path match the list:
    // "GameData.AllProp[2].Effects[0]" is the first effect of the third item.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        const std::vector<std::shared_ptr<Effect>>& effects = cards[i]->Effects;
        for (size_t e = 0; e < effects.size(); ++e) {
            if (effects[e] && IsWeaponOnly(*effects[e])) {
                Add(out, fmt::format("{}[{}].Effects[{}]", listPath, i, e),
                    fmt::format("\"{}\" is a weapon effect ({}): it never acts on this card", effects[e]->Id,
                                effects[e]->GetEffectTypeId()));
            }
        }
    }
}

}  // namespace

// Weapons are absent from the applied-card checks on purpose, because a weapon may carry the
// effects that those checks report. They are checked for their stats instead.
void CardContentValidator::CheckCardContent(Problems& out, const GameData& data) {
    engine::LogCapture quiet;
    // A table with no player behind it, used only for its keys. InitStats has to run before the
    // effect checks, which look those keys up.
    PlayerRunData table{std::weak_ptr<PlayerEntry>()};
    table.InitStats();
    for (const std::shared_ptr<Effect>& effect : data.AllEffects) {
        if (effect) CheckEffect(out, *effect, table);
    }
    CheckAppliedCardEffects(out, "GameData.AllCharacter", data.AllCharacter);
    CheckAppliedCardEffects(out, "GameData.AllProp", data.AllProp);
    CheckAppliedCardEffects(out, "GameData.AllDifficulty", data.AllDifficulty);
    CheckAppliedCardEffects(out, "GameData.AllLevelUpCards", data.AllLevelUpCards);
    for (size_t i = 0; i < data.AllWeapon.size(); ++i) {
        if (data.AllWeapon[i] && !data.AllWeapon[i]->Stats)
            Add(out, fmt::format("GameData.AllWeapon[{}].Stats", i), "a weapon needs its stats");
    }
    // Tiers start at 1, so a card of level 0 fills no pool. With items of levels 1 and 3 only,
    // tier 2 is reported, as is each tier above 3 up to MAX_TIER.
    for (int tier = 1; tier <= ContentValidator::MAX_TIER; ++tier) {
        auto has = [tier](const auto& cards) {
            return std::ranges::any_of(cards, [tier](const auto& card) { return card && card->Level() == tier; });
        };
        // A content without cards of a kind (a fixture) has no pools of that kind to fill.
        if (!data.AllProp.empty() && !has(data.AllProp)) {
            Add(out, "GameData.AllProp", fmt::format("no item of tier {}: its pool is empty", tier));
        }
        if (!data.AllWeapon.empty() && !has(data.AllWeapon)) {
            Add(out, "GameData.AllWeapon", fmt::format("no weapon of tier {}: its pool is empty", tier));
        }
        if (!data.AllLevelUpCards.empty() && !has(data.AllLevelUpCards)) {
            Add(out, "GameData.AllLevelUpCards", fmt::format("no upgrade of tier {}: its pool is empty", tier));
        }
    }
}

void CardContentValidator::CheckItemService(Problems& out, const ItemService& service, const GameData& data) {
    if (service.Elites.empty()) Add(out, "ItemService.Elites", "no elite for the elite waves");
    // A set, so a class carried by many weapons is checked and reported once.
    std::set<CardType> classes;
    for (const auto& weapon : data.AllWeapon) {
        for (CardType type : weapon->CardTypes) {
            // Relies on the order of the enum: values below Primitive are not weapon classes and
            // need no set. A new class must be declared at or after Primitive to be checked.
            if (type >= CardType::Primitive) classes.insert(type);
        }
    }
    for (CardType type : classes) {
        const SuitCardEffect* set = service.FindSetEffect(type);
        if (!set) {
            // The class name is found by using the enum value as an index, so the name table must
            // follow the values from 0 without gaps.
            Add(out, "ItemService.Sets",
                fmt::format("no set for weapon class {}",
                            EnumNames<CardType>::members[static_cast<size_t>(type)].first));
        } else if (set->SetBonuses.size() < 5) {
            // Only a shortage is reported: four bonuses are a problem, while five or more pass.
            Add(out, "ItemService.Sets",
                fmt::format("the set of class {} has {} tiers, not 5",
                            EnumNames<CardType>::members[static_cast<size_t>(type)].first, set->SetBonuses.size()));
        }
    }
}

// Collects terms with repeats from every source and removes the repeats at the end.
std::vector<std::string> CardContentValidator::UsedTerms(const GameData& data) {
    std::vector<std::string> terms(std::begin(WEAPON_TERMS), std::end(WEAPON_TERMS));
    for (const auto& [key, term] : GameUIText::StatTextKeys())
        terms.push_back(term);
    for (const auto& [type, term] : GameUIText::CardTypeTextKeys())
        terms.push_back(term);
    // ItemName is one term and is taken whole, while ItemType and PropertyDescribe may each hold
    // several separated by commas.
    ForEachCard(data, [&](const CardBase& card) {
        terms.push_back(card.ItemName);
        for (std::string& term : SplitTerms(card.ItemType))
            terms.push_back(std::move(term));
        for (std::string& term : SplitTerms(card.PropertyDescribe))
            terms.push_back(std::move(term));
    });
    for (const std::shared_ptr<Effect>& effect : data.AllEffects) {
        // An effect's own TextKey wins; without one its Key also serves as the text key. The key
        // is then mapped to a term, except for the one that stands for no text.
        const std::string& key = effect->TextKey.empty() ? effect->Key : effect->TextKey;
        if (key != EffectTextFormatter::EMPTY_KEY) terms.emplace_back(GameUIText::StatTextKey(key));
    }
    // The sort must come first because unique only drops equal neighbours: B, A, B becomes A, B, B
    // and then A, B. It also makes the result independent of the order of the records.
    std::ranges::sort(terms);
    auto [first, last] = std::ranges::unique(terms);
    terms.erase(first, last);
    return terms;
}

void CardContentValidator::CheckTerms(Problems& out, const GameData& data,
                                      const std::map<std::string, Terms>& languages) {
    // Gathered once for all languages. A term missing from two languages gives two problems, each
    // under its own language code.
    std::vector<std::string> used = UsedTerms(data);
    for (const auto& [code, terms] : languages) {
        for (const std::string& term : used) {
            if (!terms.contains(term)) Add(out, fmt::format("i18n/{}", code), fmt::format("no term \"{}\"", term));
        }
    }
}

#include "core/run/player_run_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ranges>

#include "combat/cards/card_base.h"
#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/effects/suit_card_effect.h"
#include "combat/items/run_item_source.h"
#include "combat/items/shop_offer.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

/// Integer keys whose initial value is not 0.
constexpr std::array<std::pair<std::string_view, int>, 12> NONZERO_KEYS{{
    {"stat_max_hp", 10},
    {"weapon_slot", 6},
    {"hp_start_wave", 100},
    {"hp_start_next_wave", 100},
    {"hp_cap", 999999},
    {"max_ranged_weapons", 999},
    {"max_melee_weapons", 999},
    {"dodge_cap", 60},
    {"can_attack_while_moving", 1},
    {"max_weapon_tier", 99},
    {"gold_drops", 100},
    {"harvesting_growth", 5},
}};

constexpr std::string_view OTHER_INT_KEYS[] = {
    "gain_explosion_damage",
    "gain_piercing_damage",
    "gain_bounce_damage",
    // weapons and shop
    "weapon_slot",
    "max_ranged_weapons",
    "max_melee_weapons",
    "no_melee_weapons",
    "no_ranged_weapons",
    "min_weapon_tier",
    "max_weapon_tier",
    "minimum_weapons_in_shop",
    "destroy_weapons",
    "items_price",
    "weapons_price",
    "inflation",
    "free_rerolls",
    "recycling_gains",
    "hp_shop",
    // health
    "hp_start_wave",
    "hp_start_next_wave",
    "hp_cap",
    "dodge_cap",
    "lose_hp_per_second",
    "double_hp_regen",
    "double_hp_regen_below_half_health",
    "torture",
    "hit_protection",
    "consumable_heal",
    "heal_when_pickup_gold",
    "heal_on_crit_kill",
    // materials and drops
    "gold_drops",
    "enemy_gold_drops",
    "neutral_gold_drops",
    "diff_gold_drops",
    "chance_double_gold",
    "gain_pct_gold_start_wave",
    "item_box_gold",
    "instant_gold_attracting",
    "pickup_range",
    "harvesting_growth",
    "gold_on_crit_kill",
    // combat modifiers
    "piercing",
    "piercing_damage",
    "bounce",
    "bounce_damage",
    "knockback",
    "explosion_size",
    "explosion_damage",
    "burning_cooldown_reduction",
    "burning_spread",
    "no_min_range",
    "can_attack_while_moving",
    "damage_against_bosses",
    "giant_crit_damage",
    // enemies and arena
    "enemy_health",
    "enemy_damage",
    "enemy_speed",
    "number_of_enemies",
    "extra_enemies_next_wave",
    "map_size",
    "trees",
    "trees_start_wave",
    "one_shot_trees",
    "double_boss",
    "group_structures",
    // other
    "xp_gain",
    "pacifist",
    "boss_strength",
    "wandering_bots",
    "cant_stop_moving",
    "gambler",
    "leave_burning",
};

constexpr std::string_view PAIR_KEYS[] = {"remove_speed", "dmg_when_pickup_gold_from_luck", "dmg_when_death_from_luck"};

constexpr std::string_view EFFECT_LIST_KEYS[] = {
    "explode_on_hit",
    "explode_on_death",
    "explode_on_consumable",
    "dmg_when_heal",
    "heal_on_dodge",
    "dmg_on_dodge",
    "stat_links",
    "projectiles_on_death",
    "alien_eyes",
    "weapon_class_bonus",
    "convert_stats_end_of_wave",
    "convert_stats_half_wave",
    "structures",
    "temp_stats_on_hit",
    "stats_end_of_wave",
    "unique_weapon_effects",
    "additional_weapon_effects",
    "temp_stats_while_not_moving",
    "temp_stats_while_moving",
    "temp_stats_stacking",
    "consumable_stats_while_max",
    "structures_cooldown_reduction",
    "upgrade_random_weapon",
    "stats_next_wave",
};

/// Writes the table directly (no event): weapon bonuses, set bonuses and bot set-up use it.
void AddRaw(PlayerRunData& data, const std::string& key, int amount) {
    data.SetInt(key, data.GetInt(key) + amount);
}

}  // namespace

PlayerRunData::PlayerRunData(std::weak_ptr<PlayerEntry> owner)
    : Owner(std::move(owner)), TempStats(*this), LinkedStats(*this) {}

PlayerRunData* PlayerRunData::GetLocal() {
    PlayerManager* manager = PlayerManager::ins.Get();
    PlayerEntry* mine = manager ? manager->GetMyPlayer() : nullptr;
    return mine ? mine->RunData.get() : nullptr;
}

void PlayerRunData::Reset() {
    RegularWaveCount = 20;
    CurrentWave = 0;
    RebirthsLeft = 0;
    RebirthAdsWatched = 0;
    ShareRebirthCount = 0;
    AdPurchasesLeft = 0;
    AdPurchaseAdsWatched = 0;
    IsEndless = false;
    IsMixRun = false;
    GameDifficulty = nullptr;
}

float PlayerRunData::GetEndlessFactor(int wave) {
    if (wave == -1) wave = CurrentWave + 1;
    float m = std::max(0.0f, static_cast<float>(wave - 20));
    float k = std::max(0.0f, static_cast<float>(wave - 35) * 0.2f);
    return std::max(0.0f, m * (m + 1.0f) * 0.5f * 0.01f) * (k + 2.0f);
}

int PlayerRunData::XpForLevel(int level) {
    float n = static_cast<float>(level + 3);
    return static_cast<int>(n * n);
}

float PlayerRunData::GetArmorFactor(int armor) {
    float x = 10.0f / (static_cast<float>(std::abs(armor)) / 1.5f + 10.0f);
    return armor < 0 ? 2.0f - x : x;
}

float PlayerRunData::GetRegenInterval(int regen) {
    if (regen < 1) return 99.0f;
    return 5.0f / (static_cast<float>(std::abs(regen - 1)) / 2.25f + 1.0f);
}

void PlayerRunData::InitStats() {
    StatTable table;
    for (std::string_view key : PRIMARY_STATS) {
        table.emplace(std::string(key), 0);
        table.emplace("gain_" + std::string(key), 0);
    }
    for (std::string_view key : OTHER_INT_KEYS)
        table.emplace(std::string(key), 0);
    for (const auto& [key, initial] : NONZERO_KEYS)
        table[std::string(key)] = initial;
    for (std::string_view key : PAIR_KEYS)
        table.emplace(std::string(key), std::make_shared<IntPair>());
    table.emplace("burn_chance", std::make_shared<BurningData>());
    for (std::string_view key : EFFECT_LIST_KEYS)
        table.emplace(std::string(key), std::make_shared<::EffectList>());
    table.emplace("starting_item", std::make_shared<CardList>());
    Effects = std::move(table);
}

bool PlayerRunData::IsMine() const {
    std::shared_ptr<PlayerEntry> owner = Owner.lock();
    return owner && owner->IsMine();
}

float PlayerRunData::GetGainModifier(std::string_view key) const {
    auto it = Effects.find("gain_" + std::string(key));
    if (it == Effects.end()) return 1.0f;
    const int* gain = std::get_if<int>(&it->second);
    return gain ? 1.0f + static_cast<float>(*gain) * 0.01f : 1.0f;
}

float PlayerRunData::GetStat(std::string_view key) const {
    return static_cast<float>(GetInt(key)) * GetGainModifier(key);
}

float PlayerRunData::GetTotalStat(std::string_view key) const {
    return GetStat(key) + static_cast<float>(TempStats.GetStat(key)) +
           static_cast<float>(LinkedStats.GetLinkedBonus(key));
}

int PlayerRunData::GetInt(std::string_view key) const {
    return GameUtils::GetValue<int>(Effects, key);
}

void PlayerRunData::AddStat(const std::string& key, int amount) {
    if (amount == 0) return;
    SetInt(key, GetInt(key) + amount);
    GameEvents::RaiseStatChanged(*this, key, amount);
}

void PlayerRunData::SubtractStat(const std::string& key, int amount) {
    SetInt(key, GetInt(key) - amount);
    GameEvents::RaiseStatChanged(*this, key, -amount);
}

void PlayerRunData::AddMaterials(int amount) {
    Materials += amount;
    if (LinkedStats.DependsOnMaterials) LinkedStats.RecomputeLinkedStats();
    if (IsMine()) GameEvents::RaiseMaterialsChanged(Materials);
}

void PlayerRunData::SpendMaterials(int amount) {
    Materials = std::max(0, Materials - amount);
    if (LinkedStats.DependsOnMaterials) LinkedStats.RecomputeLinkedStats();
    if (IsMine()) GameEvents::RaiseMaterialsChanged(Materials);
}

void PlayerRunData::SetBankedMaterials(int value) {
    BankedMaterials = std::max(0, value);
    if (IsMine() && BankChanged) BankChanged(BankedMaterials);
}

int PlayerRunData::GetShopCurrency() const {
    // Paid in the same unit SpendShopCurrency takes off: the raw "stat_max_hp" integer.
    return GetInt("hp_shop") > 0 ? GetInt("stat_max_hp") : Materials;
}

void PlayerRunData::SpendShopCurrency(int price) {
    if (GetInt("hp_shop") > 0) {
        SubtractStat("stat_max_hp", price);
    } else {
        SpendMaterials(price);
    }
}

void PlayerRunData::AddXp(int amount) {
    Xp += (1.0f + GetTotalStat("xp_gain") * 0.01f) * static_cast<float>(amount);
    while (true) {
        if (IsMine()) GameEvents::RaiseXpChanged(Xp, static_cast<float>(XpToNextLevel));
        if (Xp < static_cast<float>(XpToNextLevel)) break;
        LevelUp();
        XpToNextLevel = XpForLevel(Level + 1);
    }
}

void PlayerRunData::LevelUp() {
    Xp -= static_cast<float>(XpToNextLevel);
    Level += 1;
    if (IsMine()) {
        GameEvents::RaiseLevelUp();
    } else {
        AddStat("stat_max_hp", 1);
        if (BotHealing) BotHealing(1);
    }
}

int PlayerRunData::ApplyPercentDamage(float damage) const {
    return static_cast<int>(std::max(1.0f, (1.0f + GetTotalStat("stat_percent_damage") * 0.01f) * damage));
}

void PlayerRunData::TryLifeSteal(const WeaponStats& stats) {
    if (engine::Random::Value() >= stats.lifeSteal) return;
    if (IsMine()) {
        GameEvents::RaisePlayerLifeSteal(1);
    } else if (BotHealing) {
        BotHealing(1);
    }
}

void PlayerRunData::ApplyCard(const std::shared_ptr<CardBase>& card) {
    if (!card) return;
    card->ApplyCardEffects(*this);
    if (IsMine()) GameEvents::RaiseCardChanged(*card, true);
}

void PlayerRunData::RemoveCard(const std::shared_ptr<CardBase>& card) {
    if (!card) return;
    card->RemoveCardEffects(*this);
    if (IsMine()) GameEvents::RaiseCardChanged(*card, false);
}

void PlayerRunData::AddWeapon(const std::shared_ptr<WeaponCard>& card, bool isStarting) {
    if (!card) return;
    if (isStarting) StartingWeapon = card;
    Weapons.push_back(card);
    ApplyCard(card);
    RecomputeAfterWeaponChange(true);
}

void PlayerRunData::RemoveWeapon(const std::shared_ptr<WeaponCard>& card) {
    if (!card) return;
    auto held = std::ranges::find_if(std::views::reverse(Weapons), [&](const std::shared_ptr<WeaponCard>& weapon) {
        return weapon && weapon->CardNumber == card->CardNumber;
    });
    if (held == std::views::reverse(Weapons).end()) {
        // Taking off effects that were never applied would corrupt the table.
        engine::Log::Warning("PlayerRunData: weapon {} is not held; nothing removed", card->CardNumber);
        return;
    }
    Weapons.erase(std::next(held).base());
    RemoveCard(card);
    RecomputeAfterWeaponChange(false);
}

void PlayerRunData::RemoveAllWeapons() {
    while (!Weapons.empty()) {
        std::shared_ptr<WeaponCard> last = Weapons.back();
        RemoveCard(last);
        Weapons.pop_back();
    }
    RecomputeAfterWeaponChange(false);
}

void PlayerRunData::RecomputeAfterWeaponChange(bool setsFirst) {
    if (setsFirst) {
        RecomputeSetBonuses();
        RecomputeUniqueWeaponBonuses();
    } else {
        RecomputeUniqueWeaponBonuses();
        RecomputeSetBonuses();
    }
    RecomputeAdditionalWeaponBonuses();
    LinkedStats.RecomputeLinkedStats();
}

void PlayerRunData::AddItem(const std::shared_ptr<CardBase>& card) {
    if (!card) {
        engine::Log::Warning("PlayerRunData: AddItem with no card; nothing listed");
        return;
    }
    Items.push_back(card);
    ApplyCard(card);
    RecomputeUniqueWeaponBonuses();
    RecomputeAdditionalWeaponBonuses();
    LinkedStats.RecomputeLinkedStats();
}

void PlayerRunData::SetCharacter(const std::shared_ptr<CharacterCard>& card) {
    Character = card;
    AddItem(card);
}

void PlayerRunData::SetMixCharacter(const std::shared_ptr<CharacterCard>& card) {
    MixCharacter = card;
    AddItem(card);
}

void PlayerRunData::SetDifficultyCard(const std::shared_ptr<DifficultyCard>& card) {
    Difficulty = card;
    if (card) card->ApplyCardEffects(*this);
}

void PlayerRunData::AddStartingItems() {
    auto list = GetContainer<CardList>("starting_item");
    if (!list) return;
    // A copy: adding a card may apply effects that change the list.
    CardList cards = *list;
    for (const std::shared_ptr<CardBase>& card : cards) {
        if (auto weapon = std::dynamic_pointer_cast<WeaponCard>(card)) {
            AddWeapon(weapon, false);
        } else if (std::dynamic_pointer_cast<PropCard>(card)) {
            AddItem(card);
        }
    }
}

bool PlayerRunData::CanHoldWeaponType(AttackType type) const {
    bool ranged = type == AttackType::SHOOT;
    auto sameFamily = std::ranges::count_if(Weapons, [ranged](const std::shared_ptr<WeaponCard>& weapon) {
        return weapon && weapon->IsRangedWeapon() == ranged;
    });
    int cap = GetInt(ranged ? "max_ranged_weapons" : "max_melee_weapons");
    int slots = GetInt("weapon_slot");
    return static_cast<int>(Weapons.size()) < slots && static_cast<int>(sameFamily) < std::min(slots, cap);
}

void PlayerRunData::AddAppearances(const std::vector<std::shared_ptr<AppearanceData>>& list) {
    for (const std::shared_ptr<AppearanceData>& piece : list) {
        if (!piece) continue;
        auto worn = std::ranges::find_if(Appearances, [&](const std::shared_ptr<AppearanceData>& held) {
            return held->Position == piece->Position;
        });
        if (worn == Appearances.end()) {
            Appearances.push_back(piece);
        } else if (piece->DisplayPriority >= (*worn)->DisplayPriority) {
            Appearances.erase(worn);
            Appearances.push_back(piece);
        }
    }
}

void PlayerRunData::ClearSelection() {
    Weapons.clear();
    Items.clear();
    InitStats();
    Appearances.clear();
    Character.reset();
    MixCharacter.reset();
}

void PlayerRunData::ResetForRun(bool newRun) {
    InitStats();
    Weapons.clear();
    LockedOffers.clear();
    Appearances.clear();
    UniqueWeaponBonuses.clear();
    AdditionalWeaponBonuses.clear();
    EffectList.clear();
    Items.clear();
    Level = 0;
    Xp = 0.0f;
    BankedMaterials = 0;
    Materials = 30;
    ShareRebirthCount = 0;
    if (newRun) {
        GameData* data = GameData::Instance();
        if (IsMixRun && data) {
            auto bonus = std::ranges::find_if(data->AllProp, [](const std::shared_ptr<PropCard>& card) {
                return card && card->CardNumber == PropCard::MIX_BONUS_CARD;
            });
            if (bonus != data->AllProp.end()) {
                AddItem(*bonus);
            } else {
                engine::Log::Error("PlayerRunData: no mix bonus card {} in AllProp", PropCard::MIX_BONUS_CARD);
            }
        }
        AddItem(Character);
        if (IsMixRun) AddItem(MixCharacter);
        if (StartingWeapon) AddWeapon(StartingWeapon, false);
        AddStartingItems();
        if (Difficulty) Difficulty->ApplyCardEffects(*this);
    } else {
        Character.reset();
        MixCharacter.reset();
        StartingWeapon.reset();
        if (IsMine()) IsEndless = false;
    }
    XpToNextLevel = XpForLevel(Level + 1);
    BuildEliteSchedule(10, 0.4f);
    TempStats.Clear();
    LinkedStats.RecomputeLinkedStats();
    if (IsMine()) {
        RebirthAdsWatched = 0;
        AdPurchaseAdsWatched = 0;
        RebirthsLeft = ClientStaticConfig::Instance().RebirthCount;
        if (RunItemSource* items = RunItemSource::Loaded()) items->FillTierPools();
    }
}

void PlayerRunData::BuildEliteSchedule(int firstWave, float hordeChance) {
    EliteSchedule.clear();
    int difficulty = GameDifficulty ? GameDifficulty() : 0;
    std::vector<std::shared_ptr<MonsterSettings>> elites;
    if (const RunItemSource* items = RunItemSource::Loaded()) elites = items->EliteMonsters();
    // This character never meets hordes.
    if (Character && Character->CardNumber == 1036) hordeChance = 0.0f;
    if (difficulty < 2) return;
    int count = difficulty >= 4 ? 3 : 1;
    int wave = engine::Random::Range(firstWave, firstWave + 2);
    for (int i = 0; i < count; ++i) {
        float r = engine::Random::Value();
        if (i == 1) wave = engine::Random::Range(firstWave + 3, firstWave + 5);
        if (i == 2) wave = engine::Random::Range(firstWave + 6, firstWave + 8);
        if (i < 2 && r <= hordeChance) {
            EliteSchedule.emplace_back(wave, EliteWaveKind::HORDE, nullptr);
            continue;
        }
        if (elites.empty()) {
            engine::Log::Warning("PlayerRunData: no elite left for wave {}; the schedule stops", wave);
            return;
        }
        size_t index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(elites.size())));
        std::shared_ptr<MonsterSettings> elite = elites[index];
        elites.erase(elites.begin() + static_cast<std::ptrdiff_t>(index));
        EliteSchedule.emplace_back(wave, EliteWaveKind::ELITE, elite ? elite->Settings : nullptr);
    }
}

bool PlayerRunData::IsEliteWave(EliteWaveKind kind) const {
    return std::ranges::any_of(EliteSchedule, [kind](const EliteWaveEntry& entry) {
        return entry.Wave == CurrentWave && (kind == EliteWaveKind::NONE || entry.Kind == kind);
    });
}

void PlayerRunData::ResetWaveCounters() {
    auto list = GetContainer<::EffectList>("consumable_stats_while_max");
    if (!list) return;
    for (const std::shared_ptr<Effect>& effect : *list) {
        if (auto capped = std::dynamic_pointer_cast<StatWithMaxEffect>(effect)) capped->CurValue = 0;
    }
}

void PlayerRunData::TryItemExplosion(std::string_view key, engine::Vector2 position) {
    auto list = GetContainer<::EffectList>(key);
    if (!list) return;
    std::vector<std::shared_ptr<ItemExplodingEffect>> explosions;
    for (const std::shared_ptr<Effect>& effect : *list) {
        if (auto explosion = std::dynamic_pointer_cast<ItemExplodingEffect>(effect)) explosions.push_back(explosion);
    }
    if (explosions.empty()) return;
    float chance = 0.0f;
    for (const auto& explosion : explosions)
        chance += explosion->Chance;
    if (engine::Random::Value() > chance) return;
    int damage = 0;
    for (const auto& explosion : explosions) {
        damage += WeaponStatCalculator::ComputeExplosionStats(*this, explosion->WeaponStats.get())->damage;
    }
    const ItemExplodingEffect& first = *explosions.front();
    static const WeaponStats defaults;
    if (ExplosionSpawner)
        ExplosionSpawner(*this, first, position, damage, first.WeaponStats ? *first.WeaponStats : defaults);
}

void PlayerRunData::RecomputeSetBonuses() {
    for (const std::shared_ptr<Effect>& effect : EffectList)
        effect->UnapplyEffect(*this);
    EffectList.clear();

    std::vector<std::pair<CardType, int>> counts;
    for (const std::shared_ptr<WeaponCard>& weapon : Weapons) {
        if (!weapon) continue;
        for (CardType type : weapon->CardTypes) {
            auto counted = std::ranges::find(counts, type, &std::pair<CardType, int>::first);
            if (counted == counts.end()) {
                counts.emplace_back(type, 1);
            } else {
                ++counted->second;
            }
        }
    }
    const RunItemSource* items = RunItemSource::Loaded();
    for (const auto& [type, count] : counts) {
        if (count < 2) continue;
        const SuitCardEffect* set = items ? items->FindSetEffect(type) : nullptr;
        size_t tier = static_cast<size_t>(std::min(count - 2, 4));
        if (!set || tier >= set->SetBonuses.size()) {
            engine::Log::Warning("PlayerRunData: no set bonus tier {} for weapon class {}", tier,
                                 EnumNames<CardType>::members[static_cast<size_t>(type)].first);
            continue;
        }
        for (const std::shared_ptr<Effect>& effect : set->SetBonuses[tier].Effects) {
            if (!effect) continue;
            effect->ApplyEffect(*this);
            EffectList.push_back(effect);
        }
    }
}

void PlayerRunData::RecomputeWeaponBonuses(std::vector<AppliedStatBonus>& applied, std::string_view listKey,
                                           int passes) {
    for (const AppliedStatBonus& bonus : applied)
        AddRaw(*this, bonus.Key, -bonus.Amount);
    applied.clear();
    auto list = GetContainer<::EffectList>(listKey);
    if (!list) return;
    for (int pass = 0; pass < passes; ++pass) {
        for (const std::shared_ptr<Effect>& effect : *list) {
            auto stat = std::dynamic_pointer_cast<StatEffect>(effect);
            if (!stat) continue;
            AddRaw(*this, stat->Key, stat->value);
            applied.push_back(AppliedStatBonus{stat->Key, stat->value});
        }
    }
}

void PlayerRunData::RecomputeUniqueWeaponBonuses() {
    std::vector<std::string> names;
    for (const std::shared_ptr<WeaponCard>& weapon : Weapons) {
        if (weapon && std::ranges::find(names, weapon->ItemName) == names.end()) names.push_back(weapon->ItemName);
    }
    RecomputeWeaponBonuses(UniqueWeaponBonuses, "unique_weapon_effects", static_cast<int>(names.size()));
}

void PlayerRunData::RecomputeAdditionalWeaponBonuses() {
    RecomputeWeaponBonuses(AdditionalWeaponBonuses, "additional_weapon_effects", static_cast<int>(Weapons.size()));
}

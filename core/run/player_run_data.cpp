/*
 * Holds one participant's numbers during a run and turns them into the values gameplay reads.
 * InitStats fills the Effects table; a raw integer then passes from GetInt through GetStat, which
 * applies the gain percentage, to GetTotalStat, which adds the temporary and linked bonuses.
 * AddStat and SubtractStat raise an event that names the participant, while the material and
 * experience events carry numbers only and so are raised just for the local player. Level-ups and
 * life steal take one path for the local player and another for bots. The wave index and match
 * counters are static, shared by all instances.
 */
#include "core/run/player_run_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "combat/cards/character_card.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/items/run_item_source.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/monster_settings.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/players/player_controller.h"
#include "core/players/player_hud_port.h"
#include "core/run/game_manager.h"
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

// The three gain_ keys at the top serve stats outside PRIMARY_STATS, whose own gain keys InitStats
// builds. A key without a gain key, such as "xp_gain", is simply left unscaled.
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

// Each key gets an empty list, so GetContainer finds a container even before a card has added an
// effect.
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

}  // namespace

// The owner link is weak because the entry owns this object; a strong one would keep both alive
// forever. Effects stays empty until InitStats runs.
PlayerRunData::PlayerRunData(std::weak_ptr<PlayerEntry> owner)
    : Owner(std::move(owner)), TempStats(*this), LinkedStats(*this), m_inventory(*this) {}

// The pointer is borrowed from the local entry: do not keep it past PlayerManager::InitMyPlayer or
// ClearPlayer, which drop that entry.
PlayerRunData* PlayerRunData::GetLocal() {
    PlayerManager* manager = PlayerManager::ins.Get();
    PlayerEntry* mine = manager ? manager->GetMyPlayer() : nullptr;
    return mine ? mine->RunData.get() : nullptr;
}

// Repeats the initial values given in the class. A new class-wide value needs a line here too, or
// it carries over into the next match.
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
}

// The quadratic part starts after wave 20, and from wave 36 its multiplier also climbs from 2 by
// 0.2 a wave. Wave 30 gives 0.55 × 2 = 1.1; wave 40 gives 2.1 × 3 = 6.3.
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

// Positive armor has diminishing returns and never brings the factor to 0; negative armor mirrors
// the curve and stays below 2. At 30 armor the factor is 10 / (20 + 10), a third of the damage.
float PlayerRunData::GetArmorFactor(int armor) {
    float x = 10.0f / (static_cast<float>(std::abs(armor)) / 1.5f + 10.0f);
    return armor < 0 ? 2.0f - x : x;
}

float PlayerRunData::GetRegenInterval(int regen) {
    if (regen < 1) return 99.0f;
    return 5.0f / (static_cast<float>(std::abs(regen - 1)) / 2.25f + 1.0f);
}

// Builds the table aside and moves it in whole, so earlier values and containers are dropped
// together. The containers are created anew on each call, so no two participants share one.
void PlayerRunData::InitStats() {
    StatTable table;
    for (std::string_view key : PRIMARY_STATS) {
        table.emplace(std::string(key), 0);
        table.emplace("gain_" + std::string(key), 0);
    }
    for (std::string_view key : OTHER_INT_KEYS)
        table.emplace(std::string(key), 0);
    // Assigns instead of emplacing, because these keys are already in the table with 0 and emplace
    // would leave that 0 standing.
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

PlayerController* PlayerRunData::GetController() const {
    std::shared_ptr<PlayerEntry> owner = Owner.lock();
    return owner ? owner->Controller.Get() : nullptr;
}

// Looks the key up directly instead of through GetInt, since a missing gain key is normal and must
// not be logged. A gain of 25 gives 1.25.
float PlayerRunData::GetGainModifier(std::string_view key) const {
    auto it = Effects.find("gain_" + std::string(key));
    if (it == Effects.end()) return 1.0f;
    const int* gain = std::get_if<int>(&it->second);
    return gain ? 1.0f + static_cast<float>(*gain) * 0.01f : 1.0f;
}

float PlayerRunData::GetStat(std::string_view key) const {
    return static_cast<float>(GetInt(key)) * GetGainModifier(key);
}

// The gain percentage scales only the table's integer. With 10 in the table, a gain of 20 and a
// temporary bonus of 3, the total is 12 + 3 = 15.
float PlayerRunData::GetTotalStat(std::string_view key) const {
    return GetStat(key) + static_cast<float>(TempStats.GetStat(key)) +
           static_cast<float>(LinkedStats.GetLinkedBonus(key));
}

int PlayerRunData::GetInt(std::string_view key) const {
    return GameUtils::GetValue<int>(Effects, key);
}

// The new value is stored before the event, so listeners that read the table see it; the event
// itself carries the change, not the total.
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
    // Linked bonuses that depend on materials are refreshed before the event, so its listeners do
    // not read bonuses for the old amount.
    if (LinkedStats.DependsOnMaterials) LinkedStats.RecomputeLinkedStats();
    if (IsMine()) GameEvents::RaiseMaterialsChanged(Materials);
}

void PlayerRunData::SpendMaterials(int amount) {
    Materials = std::max(0, Materials - amount);
    if (LinkedStats.DependsOnMaterials) LinkedStats.RecomputeLinkedStats();
    if (IsMine()) GameEvents::RaiseMaterialsChanged(Materials);
}

// Clamps here for AddBankedMaterials and TakeBankedMaterials as well: taking 8 from 5 leaves 0,
// and the HUD gets the clamped value.
void PlayerRunData::SetBankedMaterials(int value) {
    BankedMaterials = std::max(0, value);
    if (IsMine()) Port<PlayerHudPort>::Get().UpdateNoPickCoins(BankedMaterials);
}

int PlayerRunData::GetShopCurrency() const {
    // Paid in the same unit SpendShopCurrency takes off: the raw "stat_max_hp" integer.
    return GetInt("hp_shop") > 0 ? GetInt("stat_max_hp") : Materials;
}

// Tests "hp_shop" just as GetShopCurrency does; keep the two in step, or the shop would show one
// currency and take another.
void PlayerRunData::SpendShopCurrency(int price) {
    if (GetInt("hp_shop") > 0) {
        SubtractStat("stat_max_hp", price);
    } else {
        SpendMaterials(price);
    }
}

// One gain can bring several levels. From level 0 with 16 needed, 45 experience leaves 29 at level
// 1, then 4 at level 2, where 36 are needed. The event is raised on every pass, so listeners get
// each intermediate amount and the final remainder.
void PlayerRunData::AddXp(int amount) {
    Xp += (1.0f + GetTotalStat("xp_gain") * 0.01f) * static_cast<float>(amount);
    while (true) {
        if (IsMine()) GameEvents::RaiseXpChanged(Xp, static_cast<float>(XpToNextLevel));
        if (Xp < static_cast<float>(XpToNextLevel)) break;
        LevelUp();
        // Must follow LevelUp, which pays for the level with the old threshold and raises Level.
        XpToNextLevel = XpForLevel(Level + 1);
    }
}

void PlayerRunData::LevelUp() {
    Xp -= static_cast<float>(XpToNextLevel);
    Level += 1;
    if (IsMine()) {
        GameEvents::RaiseLevelUp();
    } else {
        // A bot has no level-up choice here: it gets one maximum health at once, and its
        // controller, if it has one, is told to heal 1 after the maximum has grown.
        AddStat("stat_max_hp", 1);
        if (PlayerController* bot = GetController()) bot->OnHealingEffect(1, false);
    }
}

// The floor is applied before truncation, so the result is at least 1 even at −100 percent. At +50
// percent, 7 damage becomes 10.5 and then 10.
int PlayerRunData::ApplyPercentDamage(float damage) const {
    return static_cast<int>(std::max(1.0f, (1.0f + GetTotalStat("stat_percent_damage") * 0.01f) * damage));
}

void PlayerRunData::TryLifeSteal(const WeaponStats& stats) {
    // The comparison includes equality, so a chance of 0 never heals, even on a roll of exactly 0.
    if (engine::Random::Value() >= stats.lifeSteal) return;
    if (IsMine()) {
        GameEvents::RaisePlayerLifeSteal(1);
    } else if (PlayerController* bot = GetController()) {
        bot->OnLifeStealEffect(1);
    }
}

// Below difficulty 2 the schedule stays empty, at 2 and 3 it has one wave, from 4 up to three.
// Each wave is drawn from its own window, starting at firstWave, firstWave + 3 and firstWave + 6,
// so the waves come out in ascending order. The third is never a horde.
void PlayerRunData::BuildEliteSchedule(int firstWave, float hordeChance) {
    EliteSchedule.clear();
    int difficulty = GameManager::GameDifficulty;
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
        // Erases from the local copy of the list, so one entry is not drawn twice in a schedule
        // and the content's own list stays whole.
        elites.erase(elites.begin() + static_cast<std::ptrdiff_t>(index));
        EliteSchedule.emplace_back(wave, EliteWaveKind::ELITE, elite ? elite->Settings : nullptr);
    }
}

// NONE acts as a wildcard that matches either kind. Entries are compared with the 0-based
// CurrentWave, so firstWave must be 0-based too.
bool PlayerRunData::IsEliteWave(EliteWaveKind kind) const {
    return std::ranges::any_of(EliteSchedule, [kind](const EliteWaveEntry& entry) {
        return entry.Wave == CurrentWave && (kind == EliteWaveKind::NONE || entry.Kind == kind);
    });
}

// Other effect kinds in the list are skipped; just the running count of the capped ones returns to
// 0.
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
    // One roll covers all the effects: chances of 0.2 and 0.3 explode half the time, and then the
    // damage of both counts.
    if (engine::Random::Value() > chance) return;
    int damage = 0;
    for (const auto& explosion : explosions) {
        damage += WeaponStatCalculator::ComputeExplosionStats(*this, explosion->WeaponStats.get())->damage;
    }
    // The first listed effect supplies everything but the damage: accuracy, critical values and
    // burning come from its weapon stats, so list order matters.
    const ItemExplodingEffect& first = *explosions.front();
    if (!first.WeaponStats) {
        engine::Log::Error("PlayerRunData: item explosion \"{}\" has no weapon stats; nothing explodes", first.Id);
        return;
    }
    const WeaponStats& stats = *first.WeaponStats;
    WeaponStatCalculator::SpawnExplosion(GetController(), first, position, damage, stats.accuracy, stats.critChance,
                                         stats.critDamage, stats.BurningData, false, {});
}

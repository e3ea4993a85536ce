#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/cards/attack_type.h"
#include "core/content/appearance_data.h"
#include "core/content/elite_wave_entry.h"
#include "core/framework/game_utils.h"
#include "core/run/linked_stat_bonus.h"
#include "core/run/run_inventory.h"
#include "core/run/stat_table.h"
#include "core/run/temp_stats.h"
#include "engine/core/vector2.h"

class CardBase;
class CharacterCard;
class DifficultyCard;
class PlayerController;
class PlayerEntry;
class WeaponCard;
class WeaponStats;
struct ShopOffer;

/// An amount that a weapon-bonus recompute added to the table under `Key`.
struct AppliedStatBonus {
    std::string Key;
    int Amount = 0;
};

/// One participant's state for one run: the stat table, the held cards, materials, experience and the elite
/// schedule, plus a few class-wide values of the running match. Owned by its `PlayerEntry`; reset, not
/// recreated, between runs. The cards and effects it lists are shared content.
class PlayerRunData final {
public:
    /// The sixteen primary stats, in the order the stat pages, the temporary and the linked bonuses list them.
    static constexpr std::array<std::string_view, 16> PRIMARY_STATS{
        "stat_max_hp",          "stat_armor",
        "stat_crit_chance",     "stat_luck",
        "stat_attack_speed",    "stat_elemental_damage",
        "stat_hp_regeneration", "stat_lifesteal",
        "stat_melee_damage",    "stat_percent_damage",
        "stat_dodge",           "stat_engineering",
        "stat_range",           "stat_ranged_damage",
        "stat_speed",           "stat_harvesting",
    };

    // Class-wide values of the running match.
    static inline int RegularWaveCount = 20;
    /// 0-based index of the current wave.
    static inline int CurrentWave = 0;
    static inline int RebirthsLeft = 0;
    static inline int RebirthAdsWatched = 0;
    static inline int ShareRebirthCount = 0;
    static inline int AdPurchasesLeft = 0;
    static inline int AdPurchaseAdsWatched = 0;
    static inline bool IsEndless = false;
    static inline bool IsMixRun = false;
    /// The class-wide values back to their launch values; each participant's own data stays (see `ResetForRun`).
    static void Reset();

    explicit PlayerRunData(std::weak_ptr<PlayerEntry> owner);
    PlayerRunData(const PlayerRunData&) = delete;
    PlayerRunData& operator=(const PlayerRunData&) = delete;

    /// The local player's run data, or null while no local entry exists.
    static PlayerRunData* GetLocal();
    /// `wave` −1 means `CurrentWave` + 1. 0 up to wave 20, then growing quadratically.
    static float GetEndlessFactor(int wave);
    /// (level + 3)², computed in float and truncated.
    static int XpForLevel(int level);
    /// Damage multiplier of a hit at `armor`: 1 at 0, 0.5 at 15, 1.5 at −15.
    static float GetArmorFactor(int armor);
    /// Seconds between regeneration ticks: 99 below 1, 5 at 1, 1 at 10.
    static float GetRegenInterval(int regen);

    /// A fresh table with every key at its initial value.
    void InitStats();
    /// Whether the owner is the local player (false when the owner is gone).
    bool IsMine() const;
    /// The participant's controller in the arena; null outside a run or when the owner is gone.
    PlayerController* GetController() const;
    /// 1 + "gain_"+key × 0.01 when that key exists, else 1.
    float GetGainModifier(std::string_view key) const;
    /// The table's integer × its gain modifier.
    float GetStat(std::string_view key) const;
    /// `GetStat` + the temporary + the linked bonus: what gameplay reads.
    float GetTotalStat(std::string_view key) const;
    /// The raw integer of the table (0, logged, when missing).
    int GetInt(std::string_view key) const;
    /// Stores a raw integer, creating the key; raises nothing.
    void SetInt(const std::string& key, int amount) { Effects[key] = amount; }
    /// The container under `key`, or null (logged) when missing or of another kind.
    template <class T>
    std::shared_ptr<T> GetContainer(std::string_view key) const {
        return GameUtils::GetValue<std::shared_ptr<T>>(Effects, key);
    }
    /// Nothing when `amount` is 0; else adds and raises the stat-changed event.
    void AddStat(const std::string& key, int amount);
    /// Subtracts (also 0) and raises the stat-changed event with the negated amount.
    void SubtractStat(const std::string& key, int amount);

    void AddMaterials(int amount);
    /// Never below 0.
    void SpendMaterials(int amount);
    void SetBankedMaterials(int value);
    void AddBankedMaterials(int n) { SetBankedMaterials(BankedMaterials + n); }
    void TakeBankedMaterials(int n) { SetBankedMaterials(BankedMaterials - n); }
    /// With "hp_shop" the shop is paid in maximum health: the permanent "stat_max_hp" integer, so the currency
    /// shown and the amount spent are the same unit. Otherwise materials.
    int GetShopCurrency() const;
    void SpendShopCurrency(int price);

    void AddXp(int amount);
    void LevelUp();
    int GetNextLevelXp() const { return XpForLevel(Level + 1); }
    /// max(1, (1 + percent damage × 0.01) × damage), truncated.
    int ApplyPercentDamage(float damage) const;
    /// Heals 1 with the chance of `stats.lifeSteal`: the local player through the event, a bot through its
    /// controller.
    void TryLifeSteal(const WeaponStats& stats);

    // Inventory: the operations live in `RunInventory`.
    void ApplyCard(const std::shared_ptr<CardBase>& card) { m_inventory.ApplyCard(card); }
    void RemoveCard(const std::shared_ptr<CardBase>& card) { m_inventory.RemoveCard(card); }
    void AddWeapon(const std::shared_ptr<WeaponCard>& card, bool isStarting) {
        m_inventory.AddWeapon(card, isStarting);
    }
    void RemoveWeapon(const std::shared_ptr<WeaponCard>& card) { m_inventory.RemoveWeapon(card); }
    void RemoveAllWeapons() { m_inventory.RemoveAllWeapons(); }
    void AddItem(const std::shared_ptr<CardBase>& card) { m_inventory.AddItem(card); }
    void SetCharacter(const std::shared_ptr<CharacterCard>& card) { m_inventory.SetCharacter(card); }
    void SetMixCharacter(const std::shared_ptr<CharacterCard>& card) { m_inventory.SetMixCharacter(card); }
    void SetDifficultyCard(const std::shared_ptr<DifficultyCard>& card) { m_inventory.SetDifficultyCard(card); }
    void AddStartingItems() { m_inventory.AddStartingItems(); }
    bool CanHoldWeaponType(AttackType type) const { return m_inventory.CanHoldWeaponType(type); }
    void AddAppearances(const std::vector<std::shared_ptr<AppearanceData>>& list) { m_inventory.AddAppearances(list); }
    void ClearSelection() { m_inventory.ClearSelection(); }
    void ResetForRun(bool newRun) { m_inventory.ResetForRun(newRun); }
    void RecomputeSetBonuses() { m_inventory.RecomputeSetBonuses(); }
    void RecomputeUniqueWeaponBonuses() { m_inventory.RecomputeUniqueWeaponBonuses(); }
    void RecomputeAdditionalWeaponBonuses() { m_inventory.RecomputeAdditionalWeaponBonuses(); }

    /// Elite and horde waves from `firstWave` at the match's difficulty; stops early when the elite list runs out.
    void BuildEliteSchedule(int firstWave, float hordeChance);
    bool IsEliteWave(EliteWaveKind kind) const;
    void ResetWaveCounters();
    /// Rolls the item explosions listed under `key` once: with the summed chance, one explosion of their summed
    /// damage at `position`, set off by the participant's controller. An empty list draws nothing.
    void TryItemExplosion(std::string_view key, engine::Vector2 position);

    StatTable Effects;
    std::vector<EliteWaveEntry> EliteSchedule;
    std::shared_ptr<CharacterCard> Character;
    std::shared_ptr<CharacterCard> MixCharacter;
    std::shared_ptr<WeaponCard> StartingWeapon;
    int BankedMaterials = 0;
    int Materials = 0;
    int Level = 0;
    float Xp = 0.0f;
    int XpToNextLevel = 0;
    std::vector<std::shared_ptr<WeaponCard>> Weapons;
    std::vector<std::shared_ptr<ShopOffer>> LockedOffers;
    CardList Items;
    std::vector<std::shared_ptr<AppearanceData>> Appearances;
    std::vector<AppliedStatBonus> UniqueWeaponBonuses;
    std::vector<AppliedStatBonus> AdditionalWeaponBonuses;
    std::shared_ptr<DifficultyCard> Difficulty;
    /// The set-bonus effects applied for the current weapons.
    ::EffectList EffectList;
    std::weak_ptr<PlayerEntry> Owner;
    ::TempStats TempStats;
    ::LinkedStatBonus LinkedStats;

private:
    RunInventory m_inventory;
};

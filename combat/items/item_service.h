#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/effects/suit_card_effect.h"
#include "combat/items/item_pool_key.h"
#include "combat/items/run_item_source.h"
#include "combat/items/shop_offer.h"
#include "combat/items/tier_data.h"
#include "core/framework/signletons_data_base.h"
#include "core/run/drop_type.h"
#include "core/run/stat_table.h"

class GameData;
class LevelUpCard;
class PropCard;
struct MonsterSettings;

/// Decides what a run offers: sorts the unlocked cards into four tiers, rolls tiers by wave and luck, draws shop
/// offers, box items and level-up choices, and prices cards. Every draw is for the local player. Loaded once
/// from "Singletons/ItemService". A draw from an empty pool gives no card (logged).
class ItemService final : public SignletonsDataBase<ItemService>, public RunItemSource {
public:
    using Offers = std::vector<std::shared_ptr<ShopOffer>>;

    static constexpr float CHANCE_WEAPON = 0.35f;
    static constexpr float CHANCE_SAME_WEAPON = 0.2f;
    static constexpr float CHANCE_SAME_WEAPON_CLASS = 0.35f;
    static constexpr float BONUS_CHANCE_SAME_WEAPON_CLASS = 0.15f;
    static constexpr float CHANCE_WANTED_ITEM_TAG = 0.05f;
    static constexpr int MAX_WAVE_TWO_WEAPONS_GUARANTEED = 3;
    static constexpr int MAX_WAVE_ONE_WEAPON_GUARANTEED = 6;
    static constexpr int TIER_COUNT = 4;

    /// The asset read from `text`, its references resolved against the loaded `GameData`; null, logged, when
    /// unreadable.
    static std::unique_ptr<ItemService> LoadAsset(const std::string& text, const std::string& path);

    ItemService();

    /// Fills the tier pools from the loaded `GameData`.
    void FillTierPools() override;
    /// Fills the tier pools from `data`: every unlocked card allowed in the current mode, by its level.
    void FillTierPools(const GameData& data);
    void InitTiers();
    /// Tier index 0..3 for wave number `wave`.
    int RollTier(int wave) const;
    /// A copy of the tier's pool (empty for a tier or pool that does not exist).
    CardList GetTierPool(int tier, ItemPoolKey kind) const;
    /// One card for a shop slot or a box; none when the tier holds no card of that kind.
    std::shared_ptr<CardBase> PickShopCard(int wave, ItemPoolKey kind, const Offers& excludedA, const Offers* excludedB,
                                           DropType drop) const;
    std::shared_ptr<PropCard> PickItemCard(int wave, DropType drop) const;
    /// New offers (locked ones not among them); a slot whose pool is empty stays out.
    Offers GenerateShopOffers(int wave, int count, const Offers& previous, const Offers* locked) const;
    std::shared_ptr<LevelUpCard> PickUpgradeCard(int level) const;
    /// Four choices without repeats (of each other or of `previous`) as long as 50 re-draws per place find one.
    std::array<std::shared_ptr<LevelUpCard>, 4> PickLevelUpChoices(
        int level, const std::array<std::shared_ptr<LevelUpCard>, 4>& previous) const;
    static int GetPrice(int wave, int basePrice, bool applyModifiers, bool isWeapon);
    static int GetRecycleValue(int wave, int basePrice, bool isWeapon, bool applyModifiers);
    static int NextRerollPrice(int wave, int previous);
    const SuitCardEffect* FindSetEffect(CardType type) const override;
    const std::vector<std::shared_ptr<MonsterSettings>>& EliteMonsters() const override { return Elites; }

    const std::array<TierData, TIER_COUNT>& TiersData() const { return m_TiersData; }

    std::vector<std::shared_ptr<MonsterSettings>> Elites;
    /// Resources path of the pickup template.
    std::string PickTemplate;
    std::vector<SuitCardEffect> Sets;
    std::string StatMaxHpSprite;
    std::string BoxSprite;
    std::string LegendaryBoxSprite;

private:
    std::array<TierData, TIER_COUNT> m_TiersData;
};

/*
 * Sorts cards into four tiers, draws shop offers, item drops and level-up choices from them, and
 * computes prices. FillTierPools rebuilds the pools from the content. A shop draw then rolls a
 * tier from wave and luck, filters a copy of that tier's pool by what the local player owns, and
 * picks one card at random. Without a local player the stats read here count as 0. Tiers are
 * indices 0 to 3 in the code, but 1 to 4 as card levels and in the log.
 */
#include "combat/items/item_service.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "combat/cards/card_base.h"
#include "combat/cards/character_card.h"
#include "combat/cards/level_up_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "core/content/content_reader.h"
#include "core/content/game_data.h"
#include "core/framework/game_utils.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

RunItemSource* RunItemSource::Loaded() {
    return ItemService::Instance();
}

namespace {

/// A raw stat of the local player; 0 while there is none.
int LocalInt(std::string_view key) {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    return local ? local->GetInt(key) : 0;
}

// True when one shared type is found; an empty list on either side matches nothing.
bool HasAnyType(const CardBase& card, const std::vector<CardType>& types) {
    return std::ranges::any_of(card.CardTypes,
                               [&](CardType type) { return std::ranges::find(types, type) != types.end(); });
}

}  // namespace

// GameData must be loaded first, because the references in the text are resolved against it;
// otherwise the result is null.
std::unique_ptr<ItemService> ItemService::LoadAsset(const std::string& text, const std::string& path) {
    GameData* data = GameData::Instance();
    if (!data) {
        engine::Log::Error("ItemService: GameData is not loaded; {} cannot resolve its references", path);
        return nullptr;
    }
    ContentReader reader;
    return reader.ReadItemService(text, path, *data);
}

ItemService::ItemService()
    : m_TiersData{TierData(0, 1, 0, 1), TierData(0, 0, 0.06f, 0.6f), TierData(2, 0, 0.02f, 0.25f),
                  TierData(6, 0, 0.0023f, 0.08f)} {}

// Copies the tiers of a newly built service, so the starting numbers stand only in the
// constructor. Cards and tier numbers set since then are discarded.
void ItemService::InitTiers() {
    m_TiersData = ItemService().m_TiersData;
}

void ItemService::FillTierPools() {
    GameData* data = GameData::Instance();
    if (!data) {
        engine::Log::Error("ItemService: no GameData to fill the tier pools from");
        // The reset still happens without content, so no cards of an earlier fill remain.
        InitTiers();
        return;
    }
    FillTierPools(*data);
}

void ItemService::FillTierPools(const GameData& data) {
    InitTiers();
    auto add = [this](const std::shared_ptr<CardBase>& card, ItemPoolKey pool) {
        // Levels count from 1 and tiers from 0: level 4 goes to index 3, while levels 0 and 5 are
        // logged and left out.
        int tier = card->Level() - 1;
        if (tier < 0 || tier >= TIER_COUNT) {
            engine::Log::Warning("ItemService: card {} has tier {}, outside 1..4; left out", card->CardNumber,
                                 card->Level());
            return;
        }
        m_TiersData[static_cast<size_t>(tier)].Pools[ItemPoolKey::ALL_ITEMS].push_back(card);
        m_TiersData[static_cast<size_t>(tier)].Pools[pool].push_back(card);
    };
    // Locks and Live mode are checked only while filling, so a card unlocked later needs another
    // fill to appear. The first argument of IsAllowedInLiveMode differs by kind: 1 for props, 0
    // for weapons, 2 for level-up cards.
    for (const auto& card : data.AllProp) {
        if (card && !card->IsLock() && data.IsAllowedInLiveMode(1, card->CardNumber)) add(card, ItemPoolKey::ITEMS);
    }
    for (const auto& card : data.AllWeapon) {
        if (card && !card->IsLock() && data.IsAllowedInLiveMode(0, card->CardNumber)) add(card, ItemPoolKey::WEAPONS);
    }
    for (const auto& card : data.AllLevelUpCards) {
        if (card && !card->IsLock() && data.IsAllowedInLiveMode(2, card->CardNumber)) add(card, ItemPoolKey::UPGRADES);
    }
}

int ItemService::RollTier(int wave) const {
    float r = engine::Random::Value();
    const PlayerRunData* local = PlayerRunData::GetLocal();
    float luck = local ? 0.01f * local->GetTotalStat("stat_luck") : 0.0f;
    // One roll is tested against the tiers from the highest down, and the first that accepts it
    // wins. With chances of 0.08, 0.25, 0.6 and 1 from the top, a roll of 0.2 fails index 3 and
    // gives index 2.
    for (int index = TIER_COUNT - 1; index >= 0; --index) {
        const TierData& tier = m_TiersData[static_cast<size_t>(index)];
        // The lower bound of 0 keeps early waves from pulling the chance below BaseChance.
        float bonus = std::max(0.0f, (static_cast<float>(wave - 1) - tier.MinWave) * tier.WaveBonusChance);
        // Luck scales only the wave bonus, and dividing for bad luck keeps it from turning
        // negative. With MinWave 2 and WaveBonusChance 0.02, wave 13 gives a bonus of 0.2;
        // stat_luck 50 makes it 0.3, stat_luck -100 makes it 0.1.
        float scaled = luck >= 0.0f ? (1.0f + luck) * bonus : bonus / (1.0f + std::abs(luck));
        float chance = std::min(scaled + tier.BaseChance, tier.MaxChance);
        if (r <= chance) return index;
    }
    return 0;
}

// Returns a copy, so callers can erase from it without touching the stored pool. A tier out of
// range or an absent pool gives an empty list.
CardList ItemService::GetTierPool(int tier, ItemPoolKey kind) const {
    if (tier < 0 || tier >= TIER_COUNT) return {};
    const auto& pools = m_TiersData[static_cast<size_t>(tier)].Pools;
    auto it = pools.find(kind);
    return it == pools.end() ? CardList{} : it->second;
}

// Works on three lists: pool holds the candidates, backup the cards that may return if pool runs
// dry, and removal the cards to take out of pool. Removal is applied at the end because the loops
// before it iterate over pool, and erasing there would invalidate them.
std::shared_ptr<CardBase> ItemService::PickShopCard(int wave, ItemPoolKey kind, const Offers& excludedA,
                                                    const Offers* excludedB, DropType drop) const {
    Offers excluded = excludedA;
    if (excludedB) excluded.insert(excluded.end(), excludedB->begin(), excludedB->end());
    // Used for the weapon preference below; RollTier makes its own roll, so tier and preference
    // are independent.
    float r = engine::Random::Value();

    int tier = RollTier(wave);
    // Replaces the roll with the top tier, though the weapon limits below can still lower it.
    if (drop == DropType::LegendaryBox) tier = TIER_COUNT - 1;
    if (kind == ItemPoolKey::WEAPONS) {
        int low = LocalInt("min_weapon_tier") - 1;
        int high = LocalInt("max_weapon_tier") - 1;
        // std::clamp requires low <= high, so crossed limits settle on the lower limit. The stats
        // count from 1: a minimum of 2 and a maximum of 3 keep the index within 1 and 2.
        tier = high < low ? low : std::clamp(tier, low, high);
    }
    // Content may ask for tiers that do not exist ("max_weapon_tier" 0, "min_weapon_tier" 9).
    tier = std::clamp(tier, 0, TIER_COUNT - 1);

    CardList pool = GetTierPool(tier, kind);
    // Copied before the offers are excluded, so a card already on offer can come back when nothing
    // else is left.
    CardList backup = pool;
    CardList removal;
    for (const std::shared_ptr<ShopOffer>& offer : excluded) {
        if (offer) std::erase(pool, offer->Card);
    }

    const PlayerRunData* local = PlayerRunData::GetLocal();
    // For cards ruled out by a ban or a limit: they leave backup as well. Mere preferences go into
    // removal alone, so backup can still bring those cards back.
    auto removeFromBackup = [&](const std::shared_ptr<CardBase>& card) {
        std::erase(backup, card);
        removal.push_back(card);
    };
    if (kind == ItemPoolKey::WEAPONS) {
        const bool noMelee = LocalInt("no_melee_weapons") >= 1;
        const bool noRanged = LocalInt("no_ranged_weapons") > 0;
        for (const std::shared_ptr<CardBase>& card : pool) {
            auto weapon = std::dynamic_pointer_cast<WeaponCard>(card);
            if (!weapon) continue;
            if (noMelee && !weapon->IsRangedWeapon()) removeFromBackup(card);
            if (noRanged && weapon->IsRangedWeapon()) removeFromBackup(card);
        }
        if (local && !local->Weapons.empty()) {
            // Widens the same-class band in early waves: CurrentWave 3 adds (7 - 3) * 0.025 = 0.1,
            // and from 7 on it adds nothing.
            float classBonus = std::max(0.0f, static_cast<float>(7 - PlayerRunData::CurrentWave) * 0.025f);
            // A low roll keeps only weapons the player already owns, the next band only those
            // sharing a type with an owned one. When nothing in the pool matches, the preference
            // is skipped.
            if (r < CHANCE_SAME_WEAPON) {
                auto owned = [&](const std::shared_ptr<CardBase>& card) {
                    return std::ranges::any_of(local->Weapons, [&](const std::shared_ptr<WeaponCard>& weapon) {
                        return weapon && weapon->CardNumber == card->CardNumber;
                    });
                };
                if (std::ranges::any_of(pool, owned)) {
                    for (const std::shared_ptr<CardBase>& card : pool) {
                        if (!owned(card)) removal.push_back(card);
                    }
                }
            } else if (r < CHANCE_SAME_WEAPON_CLASS + classBonus) {
                std::vector<CardType> ownedTypes;
                for (const std::shared_ptr<WeaponCard>& weapon : local->Weapons) {
                    if (weapon) ownedTypes.insert(ownedTypes.end(), weapon->CardTypes.begin(), weapon->CardTypes.end());
                }
                auto matches = [&](const std::shared_ptr<CardBase>& card) { return HasAnyType(*card, ownedTypes); };
                if (std::ranges::any_of(pool, matches)) {
                    for (const std::shared_ptr<CardBase>& card : pool) {
                        if (!matches(card)) removal.push_back(card);
                    }
                }
            }
        }
    } else if (kind == ItemPoolKey::ITEMS) {
        // The roll stands first so that it is made even without a player or character; moving it
        // would change the sequence of random numbers. A character with no wanted tags likes
        // nothing, which empties the pool and leaves the choice to backup.
        if (engine::Random::Value() < CHANCE_WANTED_ITEM_TAG && local && local->Character) {
            const std::vector<std::string>& wanted = local->Character->WantedTags;
            for (const std::shared_ptr<CardBase>& card : pool) {
                auto prop = std::dynamic_pointer_cast<PropCard>(card);
                bool liked = prop && std::ranges::any_of(prop->Tags, [&](const std::string& tag) {
                                 return std::ranges::find(wanted, tag) != wanted.end();
                             });
                if (!liked) removal.push_back(card);
            }
        }
    }

    if (local) {
        std::vector<std::pair<std::shared_ptr<PropCard>, int>> counts;
        for (const std::shared_ptr<CardBase>& item : local->Items) {
            if (!item) continue;
            // A held Unique item is ruled out at once, while Astrict items are first counted by
            // CardNumber, since their limit depends on the number held.
            if (std::ranges::find(item->CardTypes, CardType::Unique) != item->CardTypes.end()) {
                removeFromBackup(item);
            } else if (std::ranges::find(item->CardTypes, CardType::Astrict) != item->CardTypes.end()) {
                auto prop = std::dynamic_pointer_cast<PropCard>(item);
                if (!prop) continue;
                auto counted = std::ranges::find_if(
                    counts, [&](const auto& entry) { return entry.first->CardNumber == prop->CardNumber; });
                if (counted == counts.end()) {
                    counts.emplace_back(prop, 1);
                } else {
                    ++counted->second;
                }
            }
        }
        for (const auto& [card, count] : counts) {
            // With a NumberLimit of 3, three held copies rule the card out and two do not.
            if (count >= card->NumberLimit) removeFromBackup(card);
        }
    }

    for (const std::shared_ptr<CardBase>& card : removal)
        std::erase(pool, card);
    // When backup is empty too, the stored tier pool is used without the filters above, so null
    // comes back only if the tier has no card of this kind.
    if (pool.empty()) pool = backup.empty() ? GetTierPool(tier, kind) : backup;
    if (pool.empty()) {
        engine::Log::Warning("ItemService: tier {} has no card of pool {}; nothing drawn", tier + 1,
                             static_cast<int>(kind));
        return nullptr;
    }
    return GameUtils::RandomElement(pool);
}

// Leaves out the offers the player has locked, unless the filters leave no other card and backup
// supplies one of them.
std::shared_ptr<PropCard> ItemService::PickItemCard(int wave, DropType drop) const {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    Offers locked = local ? local->LockedOffers : Offers{};
    return std::dynamic_pointer_cast<PropCard>(PickShopCard(wave, ItemPoolKey::ITEMS, locked, nullptr, drop));
}

ItemService::Offers ItemService::GenerateShopOffers(int wave, int count, const Offers& previous,
                                                    const Offers* locked) const {
    int lockedWeapons = 0;
    if (locked) {
        // Locked weapons count towards the guaranteed number, so fewer new ones are forced in.
        lockedWeapons = static_cast<int>(std::ranges::count_if(*locked, [](const std::shared_ptr<ShopOffer>& offer) {
            return offer && std::dynamic_pointer_cast<WeaponCard>(offer->Card);
        }));
    }
    int played = PlayerRunData::CurrentWave + 1;
    // CurrentWave 0 and 1 guarantee two weapons, 2 to 4 one, and later waves none; the stat can
    // raise this but not lower it.
    int guaranteed = played <= 2 ? 2 : (played <= 5 ? 1 : 0);
    guaranteed = std::max(guaranteed, LocalInt("minimum_weapons_in_shop"));

    Offers offers;
    int added = 0;
    for (int slot = 0; slot < count; ++slot) {
        bool weaponSlot = false;
        // Early shops get weapon slots from the guarantee alone. With two guaranteed, one locked
        // weapon and four slots, the first slot is a weapon slot and the other three are for
        // items.
        if (played <= 3) {
            weaponSlot = lockedWeapons + added < guaranteed;
        } else {
            float chance = engine::Random::Value();
            weaponSlot = lockedWeapons + added < guaranteed || chance < CHANCE_WEAPON;
        }
        // Counted before weapon_slot is checked, so for a player without weapon slots the
        // guaranteed places become items and still use up the guarantee.
        if (weaponSlot) ++added;
        ItemPoolKey kind = weaponSlot && LocalInt("weapon_slot") > 0 ? ItemPoolKey::WEAPONS : ItemPoolKey::ITEMS;
        // The list grows with the loop, so a slot also excludes the cards drawn for the slots
        // before it.
        std::shared_ptr<CardBase> card = PickShopCard(wave, kind, offers, &previous, DropType::None);
        // An empty pool leaves the slot empty rather than offering nothing.
        if (card) offers.push_back(std::make_shared<ShopOffer>(card, wave));
    }
    return offers;
}

// Level 5 gives index 1, levels 10, 15 and 20 give index 2, and higher multiples of 5, such as 25,
// give index 3. Other levels roll, with the level standing in for the wave.
std::shared_ptr<LevelUpCard> ItemService::PickUpgradeCard(int level) const {
    int tier = 0;
    if (level == 5) {
        tier = 1;
    } else if (level == 10 || level == 15 || level == 20) {
        tier = 2;
    } else if (level > 0 && level % 5 == 0) {
        tier = 3;
    } else {
        tier = RollTier(level);
    }
    // Relies on the tier having an UPGRADES entry, even an empty one, because at() throws on a
    // missing key.
    const CardList& upgrades = m_TiersData[static_cast<size_t>(tier)].Pools.at(ItemPoolKey::UPGRADES);
    if (upgrades.empty()) {
        engine::Log::Warning("ItemService: tier {} has no upgrade; nothing drawn", tier + 1);
        return nullptr;
    }
    return std::dynamic_pointer_cast<LevelUpCard>(GameUtils::RandomElement(upgrades));
}

std::array<std::shared_ptr<LevelUpCard>, 4> ItemService::PickLevelUpChoices(
    int level, const std::array<std::shared_ptr<LevelUpCard>, 4>& previous) const {
    std::array<std::shared_ptr<LevelUpCard>, 4> choices;
    auto taken = [&](const std::shared_ptr<LevelUpCard>& card, size_t filled) {
        for (size_t i = 0; i < filled; ++i) {
            if (choices[i] == card) return true;
        }
        return std::ranges::find(previous, card) != previous.end();
    };
    for (size_t place = 0; place < choices.size(); ++place) {
        std::shared_ptr<LevelUpCard> card = PickUpgradeCard(level);
        // The cap of 50 redraws ends the search when the tier has too few different cards, and a
        // repeat is then accepted. A null draw stops the redraws at once and leaves the place
        // empty.
        for (int redraw = 0; redraw < 50 && card && taken(card, place); ++redraw)
            card = PickUpgradeCard(level);
        choices[place] = card;
    }
    return choices;
}

// Base 20 at wave 5 without modifiers costs 20 + 5 + 20 * 5 * 0.1 = 35. With modifiers, an
// items_price of 10 and the other stats and the endless factor at 0, it is 38.5, cut to 38.
int ItemService::GetPrice(int wave, int basePrice, bool applyModifiers, bool isWeapon) {
    float a = static_cast<float>(basePrice);
    float w = static_cast<float>(wave);
    if (applyModifiers && isWeapon) a *= 1.0f + 0.01f * static_cast<float>(LocalInt("weapons_price"));
    float price = 0.0f;
    if (applyModifiers) {
        float f = PlayerRunData::GetEndlessFactor(wave);
        price = (1.0f + 0.01f * static_cast<float>(LocalInt("items_price"))) *
                (a + w + a * w * (f / 5.0f + 0.01f * static_cast<float>(LocalInt("inflation")) + 0.1f));
    } else {
        price = a + w + a * w * 0.1f;
    }
    // Keeps strong discounts from making a card free or its price negative.
    return std::max(1, static_cast<int>(price));
}

int ItemService::GetRecycleValue(int wave, int basePrice, bool isWeapon, bool applyModifiers) {
    // Once CurrentWave reaches RegularWaveCount the modifiers are off, whatever the caller asks
    // for.
    bool modifiers = applyModifiers && PlayerRunData::CurrentWave < PlayerRunData::RegularWaveCount;
    int price = GetPrice(wave, basePrice, modifiers, isWeapon);
    // The upper bound wins over the lower one, so the share is 0.1 unless "recycling_gains" is below −15.
    float share = std::min(std::max(0.25f + 0.01f * static_cast<float>(LocalInt("recycling_gains")), 0.01f), 0.1f);
    // A share of 0.1 turns a price of 35 into 3; a price of 5 would be cut to 0 and is raised to
    // 1.
    return std::max(1, static_cast<int>(share * static_cast<float>(price)));
}

int ItemService::NextRerollPrice(int wave, int previous) {
    // The step is at least 1, so rerolls keep getting dearer. At wave 6 with an endless factor of
    // 0 it is 3, taking a previous price of 4 to 7.
    float step = std::max(1.0f, static_cast<float>(wave) * 0.5f * (1.0f + PlayerRunData::GetEndlessFactor(-1)));
    return std::max(1, static_cast<int>(step + static_cast<float>(previous)));
}

// The result points into Sets, so it must not be kept across a change to that list; null means no
// set has this type.
const SuitCardEffect* ItemService::FindSetEffect(CardType type) const {
    auto it = std::ranges::find(Sets, type, &SuitCardEffect::WeaponClass);
    return it == Sets.end() ? nullptr : &*it;
}

/*
 * Holds one tier's numbers beside a map of card pools that starts with an empty list under four
 * keys.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "combat/items/item_pool_key.h"
#include "core/run/stat_table.h"

/// One rarity tier: its card pools and the numbers of its roll.
struct TierData {
    TierData(float minWave, float baseChance, float waveBonusChance, float maxChance)
        : MinWave(minWave), BaseChance(baseChance), WaveBonusChance(waveBonusChance), MaxChance(maxChance) {
        // Entering the four keys up front means a lookup of one of them in a new tier finds an
        // empty list, not a missing entry.
        for (ItemPoolKey key :
             {ItemPoolKey::ALL_ITEMS, ItemPoolKey::ITEMS, ItemPoolKey::WEAPONS, ItemPoolKey::UPGRADES})
            Pools.emplace(key, CardList{});
    }

    std::map<ItemPoolKey, CardList> Pools;
    float MinWave = 0.0f;
    float BaseChance = 0.0f;
    float WaveBonusChance = 0.0f;
    float MaxChance = 0.0f;
};

/*
 * Computes drop chances and pickup counts from run data and the current wave index, without
 * rolling or changing anything. The caller compares the chances with its own random values, so
 * results above 1 are left unclamped and simply mean a certain drop.
 */
#include "core/run/loot_rolls.h"

#include <algorithm>

#include "core/content/unit_stats.h"
#include "core/framework/game_utils.h"
#include "core/run/player_run_data.h"

namespace {

constexpr float PERCENT = 0.01f;
// A floor for worn waves only; earlier waves can fall below it.
constexpr float MIN_MATERIALS_CHANCE = 0.25f;
// The wave starts wearing the chance down from this index on.
constexpr int FIRST_WORN_WAVE = 4;
constexpr float REGULAR_WAVE_WEAR = 0.015f;
constexpr float ENDLESS_WAVE_WEAR = 0.025f;
constexpr int LIVE_FACTOR = 3;

float Percent(const PlayerRunData& local, const char* key) {
    return static_cast<float>(local.GetInt(key)) * PERCENT;
}

}  // namespace

float LootRolls::LuckFactor(const PlayerRunData& local) {
    return 1.0f + local.GetTotalStat("stat_luck") * PERCENT;
}

float LootRolls::MaterialsChance(const PlayerRunData& local, UnitKind kind, bool live) {
    float chance = Percent(local, "gold_drops");
    if (kind == UnitKind::ENEMY) chance += Percent(local, "enemy_gold_drops");
    // Tripled before the wave wear, so the wear and the floor act on the Live value.
    if (live) chance *= LIVE_FACTOR;
    const int wave = PlayerRunData::CurrentWave;
    const float difficulty = Percent(local, "diff_gold_drops");
    if (wave < FIRST_WORN_WAVE) return chance * (1.0f + difficulty);
    const float wear = wave <= PlayerRunData::RegularWaveCount ? REGULAR_WAVE_WEAR : ENDLESS_WAVE_WEAR;
    // Wear and difficulty are summed into one factor rather than multiplied: at wave index 10 of
    // the regular run, a chance of 0.8 with no difficulty change becomes 0.8 × (1 − 0.15) = 0.68.
    return std::max(MIN_MATERIALS_CHANCE, chance * (1.0f - static_cast<float>(wave) * wear + difficulty));
}

int LootRolls::MaterialPickupCount(const PlayerRunData& local, int coinsDropped, UnitKind kind, bool live) {
    int count = coinsDropped;
    if (kind == UnitKind::ENEMY) {
        if (local.GetInt("enemy_gold_drops") > 1) {
            // The percentage becomes an integer before it multiplies, so growth comes in whole
            // multiples of the coins: a key of 200 adds 2 × coinsDropped, three times the base in
            // all.
            count += coinsDropped * GameUtils::ToInt(Percent(local, "enemy_gold_drops"));
        }
    } else if (kind == UnitKind::NEUTRAL) {
        count += coinsDropped * GameUtils::ToInt(Percent(local, "neutral_gold_drops"));
    }
    return live ? count * LIVE_FACTOR : count;
}

float LootRolls::ConsumableChance(const PlayerRunData& local, const UnitStats& stats) {
    float chance = LuckFactor(local) * stats.BaseDropChance;
    if (PlayerRunData::CurrentWave >= PlayerRunData::RegularWaveCount) {
        // The divisor grows with the endless factor: a factor of 0 changes nothing, 0.5 divides by
        // 2.5 and 1 divides by 4.
        chance /= PlayerRunData::GetEndlessFactor(-1) * 3.0f + 1.0f;
    }
    return chance;
}

float LootRolls::BoxChance(const PlayerRunData& local, const UnitStats& stats) {
    // Both conditions are needed to skip the luck factor; a guaranteed box then stays guaranteed
    // even when luck is negative.
    if (stats.always_drop_consumables && stats.ItemDropChance >= 1.0f) return 1.0f;
    return LuckFactor(local) * stats.ItemDropChance;
}

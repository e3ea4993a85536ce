/*
 * Changes a bot's run data and nothing else: there is no state here, and the derived stats follow
 * only when the controller recomputes them. The starting stats belong to a new bot, the wave bonus
 * and the weapon step to a wave start, the wave effects to one given wave. Additions stay in the
 * table, so calling a method twice counts twice.
 */
#include "core/players/ai_player_growth.h"

#include <memory>
#include <string_view>

#include "combat/cards/character_card.h"
#include "combat/cards/weapon_card.h"
#include "core/framework/game_utils.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"

namespace {

// Kept from the original game: Live bots hit far softer, every other bot is hard to hit from the start.
constexpr int STARTING_ARMOR = 20;
constexpr int STARTING_DODGE = 30;
constexpr int LIVE_DAMAGE_PENALTY = 80;

/// Adds `amount` to the raw integer under `key`.
void Add(PlayerRunData& data, std::string_view key, int amount) {
    data.SetInt(std::string(key), data.GetInt(key) + amount);
}

/// The weapon card with a higher tier and the lowest level, the first on ties; none when nothing can rise.
std::shared_ptr<WeaponCard> LowestUpgradable(const PlayerRunData& data) {
    std::shared_ptr<WeaponCard> lowest;
    for (const std::shared_ptr<WeaponCard>& card : data.Weapons) {
        // An empty weak link counts as expired too, so a card without a higher tier drops out
        // here.
        if (!card || card->HigherLevelCard.expired()) continue;
        if (!lowest || card->Level() < lowest->Level()) lowest = card;
    }
    return lowest;
}

}  // namespace

void AIPlayerGrowth::AddStartingStats(PlayerRunData& data, bool live) {
    Add(data, "stat_armor", STARTING_ARMOR);
    if (live) {
        Add(data, "stat_percent_damage", -LIVE_DAMAGE_PENALTY);
    } else {
        Add(data, "stat_dodge", STARTING_DODGE);
    }
}

void AIPlayerGrowth::AddWaveEffects(PlayerRunData& data, int wave) {
    // Index 0 already counts as 1: wave 4 gives 15 maximum health and 5 of each other stat.
    const int k = wave + 1;
    Add(data, "stat_max_hp", 3 * k);
    for (std::string_view key : {"stat_armor", "stat_dodge", "stat_hp_regeneration", "stat_lifesteal"})
        Add(data, key, k);
}

void AIPlayerGrowth::AddWaveBonus(PlayerRunData& data, int wave, bool live) {
    if (wave == 0) return;
    // Wave 4 in Live mode gives a = 5, hence 15 maximum health and 25 percent damage; outside it
    // the amounts are 3 and 5 in any wave after the first.
    const int a = live ? wave + 1 : 1;
    Add(data, "stat_max_hp", 3 * a);
    Add(data, "stat_percent_damage", 5 * a);
    Add(data, "stat_attack_speed", 5 * a);
    Add(data, "stat_melee_damage", 2 * a);
    for (std::string_view key :
         {"stat_hp_regeneration", "stat_lifesteal", "stat_ranged_damage", "stat_elemental_damage", "stat_engineering"})
        Add(data, key, a);
}

bool AIPlayerGrowth::AddWeaponStep(PlayerRunData& data) {
    // A free slot is filled before anything is upgraded, and nothing keeps the random weapon from
    // being one the bot already holds.
    if (static_cast<int>(data.Weapons.size()) < data.GetInt("weapon_slot")) {
        if (!data.Character || data.Character->FirstWeapons.empty()) {
            engine::Log::Warning("AIPlayerGrowth: a bot with a free weapon slot has no character weapon to take");
            return false;
        }
        data.AddWeapon(GameUtils::RandomElement(data.Character->FirstWeapons), false);
        return true;
    }
    std::shared_ptr<WeaponCard> lowest = LowestUpgradable(data);
    if (!lowest) return false;
    // Locked before the removal, so that the higher card has an owner of its own while the list
    // changes.
    std::shared_ptr<WeaponCard> higher = lowest->HigherLevelCard.lock();
    data.RemoveWeapon(lowest);
    data.AddWeapon(higher, false);
    return true;
}

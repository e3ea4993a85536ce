/*
 * Turns the links in the owner's "stat_links" list into whole-number bonuses kept in a table of
 * fixed keys. A recompute zeroes the table, then takes each link's base, divides it by the link's
 * step, multiplies by its value and adds the result under the link's key. The gain modifier stays
 * out of the table and is applied when a bonus is read, so a changed modifier needs no recompute.
 * A changed base, however, shows only after the next recompute.
 */
#include "core/run/linked_stat_bonus.h"

#include <array>
#include <memory>

#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"

namespace {

// The primary stats and the two explosion stats.
constexpr std::array<std::string_view, 2> EXTRA_KEYS{"explosion_size", "explosion_damage"};

// Falls back to 0 when the manager or its spawner is gone, so a recompute can also run outside a
// match.
int LivingEnemies() {
    GameManager* match = GameManager::Instance();
    EntitySpawnerManager* spawner = match ? match->EntitySpawnerManager.Get() : nullptr;
    return spawner ? spawner->LivingEnemyCount() : 0;
}

}  // namespace

// Enters every allowed key once with 0; later calls only change these entries and never add one.
// The owner is merely referenced, not read, because this object lives inside it and may be built
// before it is complete.
LinkedStatBonus::LinkedStatBonus(PlayerRunData& owner) : Owner(owner) {
    for (std::string_view key : PlayerRunData::PRIMARY_STATS)
        Bonuses.emplace(std::string(key), 0);
    for (std::string_view key : EXTRA_KEYS)
        Bonuses.emplace(std::string(key), 0);
}

int LinkedStatBonus::GetLinkedBonus(std::string_view key) const {
    auto it = Bonuses.find(key);
    if (it == Bonuses.end()) return 0;
    // The modifier scales the summed bonus, and the cast cuts toward zero: 7 × 1.25 = 8.75 gives
    // 8.
    return static_cast<int>(static_cast<float>(it->second) * Owner.GetGainModifier(key));
}

void LinkedStatBonus::AddLinkedBonus(const std::string& key, int amount) {
    auto it = Bonuses.find(key);
    if (it == Bonuses.end()) {
        engine::Log::Warning("LinkedStatBonus: \"{}\" cannot take a linked bonus; {} ignored", key, amount);
        return;
    }
    it->second += amount;
}

void LinkedStatBonus::ResetLinkedBonuses() {
    for (auto& [key, bonus] : Bonuses)
        bonus = 0;
}

float LinkedStatBonus::LinkBase(const PlayerRunData& owner, const GainStatForEveryStatEffect& link) {
    if (link.StatScaled == "materials") return static_cast<float>(owner.Materials);
    if (link.StatScaled == "structure") {
        auto structures = owner.GetContainer<EffectList>("structures");
        return structures ? static_cast<float>(structures->size()) : 0.0f;
    }
    if (link.StatScaled == "living_enemy") return static_cast<float>(LivingEnemies());
    return owner.GetStat(link.StatScaled) + static_cast<float>(owner.TempStats.GetStat(link.StatScaled));
}

void LinkedStatBonus::RecomputeLinkedStats() {
    ResetLinkedBonuses();
    // Cleared before the early return, so an owner whose links are gone does not keep the flag.
    DependsOnMaterials = false;
    auto links = Owner.Effects.contains("stat_links") ? Owner.GetContainer<EffectList>("stat_links") : nullptr;
    if (!links) return;
    for (const std::shared_ptr<Effect>& effect : *links) {
        auto link = std::dynamic_pointer_cast<GainStatForEveryStatEffect>(effect);
        if (!link) continue;
        if (link->StatScaled == "materials") DependsOnMaterials = true;
        if (link->NumberStatScaled == 0) {
            engine::Log::Warning("LinkedStatBonus: link \"{}\" has NumberStatScaled 0; skipped", link->Id);
            continue;
        }
        float base = LinkBase(Owner, *link);
        // The quotient is not cut to whole steps, only the product is: base 25, step 10 and value
        // 2 add 5, not 4. Each link is cut on its own, so two links worth 2.5 add 4 together.
        AddLinkedBonus(link->Key, static_cast<int>(base / static_cast<float>(link->NumberStatScaled) *
                                                   static_cast<float>(link->value)));
    }
}

/*
 * Changes what a participant holds and keeps the stat table in step with it. Taking or losing a
 * weapon edits the owner's list, applies or removes the card's own effects, then rebuilds the
 * bonuses that depend on the held weapons and ends with the linked stats. A rebuild first undoes
 * what the last one did: applied set effects wait in EffectList, flat bonuses in key-and-amount
 * records. ResetForRun drops the table, the lists and those records together, then replays the
 * selection through the same add methods.
 */
#include "core/run/run_inventory.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <utility>

#include "combat/cards/card_base.h"
#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/effects/stat_effect.h"
#include "combat/effects/suit_card_effect.h"
#include "combat/items/run_item_source.h"
#include "combat/items/shop_offer.h"
#include "core/content/appearance_data.h"
#include "core/content/game_data.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"

namespace {

/// Writes the table directly (no event), as the weapon bonuses do.
void AddRaw(PlayerRunData& data, const std::string& key, int amount) {
    // A negative amount takes off an earlier bonus, which is how a recompute undoes its previous
    // result.
    data.SetInt(key, data.GetInt(key) + amount);
}

}  // namespace

// The event follows the effects, so a listener that reads the table finds the card already
// counted.
void RunInventory::ApplyCard(const std::shared_ptr<CardBase>& card) {
    if (!card) return;
    card->ApplyCardEffects(m_owner);
    if (m_owner.IsMine()) GameEvents::RaiseCardChanged(*card, true);
}

void RunInventory::RemoveCard(const std::shared_ptr<CardBase>& card) {
    if (!card) return;
    card->RemoveCardEffects(m_owner);
    if (m_owner.IsMine()) GameEvents::RaiseCardChanged(*card, false);
}

void RunInventory::AddWeapon(const std::shared_ptr<WeaponCard>& card, bool isStarting) {
    if (!card) return;
    // Remembered so that ResetForRun can add it again after it has emptied Weapons.
    if (isStarting) m_owner.StartingWeapon = card;
    // Listed before the recompute below, which counts the entries of Weapons; every copy of a card
    // has its own entry.
    m_owner.Weapons.push_back(card);
    ApplyCard(card);
    RecomputeAfterWeaponChange(true);
}

void RunInventory::RemoveWeapon(const std::shared_ptr<WeaponCard>& card) {
    if (!card) return;
    auto& weapons = m_owner.Weapons;
    // The match is by card number, not by pointer, so the caller may pass another object of the
    // same card.
    auto held = std::ranges::find_if(std::views::reverse(weapons), [&](const std::shared_ptr<WeaponCard>& weapon) {
        return weapon && weapon->CardNumber == card->CardNumber;
    });
    if (held == std::views::reverse(weapons).end()) {
        // Taking off effects that were never applied would corrupt the table.
        engine::Log::Warning("PlayerRunData: weapon {} is not held; nothing removed", card->CardNumber);
        return;
    }
    // base() of a reverse iterator lies one past the element it refers to, hence the extra step:
    // for a match at index 2, held.base() is index 3 and next(held).base() is index 2.
    weapons.erase(std::next(held).base());
    RemoveCard(card);
    RecomputeAfterWeaponChange(false);
}

// The bonuses are recomputed once, after the last weapon is gone. With no weapons left that
// recompute only takes the old bonuses off.
void RunInventory::RemoveAllWeapons() {
    auto& weapons = m_owner.Weapons;
    while (!weapons.empty()) {
        std::shared_ptr<WeaponCard> last = weapons.back();
        RemoveCard(last);
        weapons.pop_back();
    }
    RecomputeAfterWeaponChange(false);
}

// A gain puts the sets before the unique bonuses, a loss the other way round. The linked stats
// come last in both cases, once the table holds the new bonuses.
void RunInventory::RecomputeAfterWeaponChange(bool setsFirst) {
    if (setsFirst) {
        RecomputeSetBonuses();
        RecomputeUniqueWeaponBonuses();
    } else {
        RecomputeUniqueWeaponBonuses();
        RecomputeSetBonuses();
    }
    RecomputeAdditionalWeaponBonuses();
    m_owner.LinkedStats.RecomputeLinkedStats();
}

void RunInventory::AddItem(const std::shared_ptr<CardBase>& card) {
    if (!card) {
        engine::Log::Warning("PlayerRunData: AddItem with no card; nothing listed");
        return;
    }
    m_owner.Items.push_back(card);
    ApplyCard(card);
    // An item's effects may change the effect lists that these two read from the table, so they
    // run although no weapon changed. Set bonuses are left alone, since they are counted from
    // Weapons.
    RecomputeUniqueWeaponBonuses();
    RecomputeAdditionalWeaponBonuses();
    m_owner.LinkedStats.RecomputeLinkedStats();
}

// An earlier character keeps its entry in Items and its effects; nothing is taken off here. Null
// empties the pointer and is logged by AddItem.
void RunInventory::SetCharacter(const std::shared_ptr<CharacterCard>& card) {
    m_owner.Character = card;
    AddItem(card);
}

void RunInventory::SetMixCharacter(const std::shared_ptr<CharacterCard>& card) {
    m_owner.MixCharacter = card;
    AddItem(card);
}

// Applied directly, so the difficulty card is not listed in Items and raises no card event.
void RunInventory::SetDifficultyCard(const std::shared_ptr<DifficultyCard>& card) {
    m_owner.Difficulty = card;
    if (card) card->ApplyCardEffects(m_owner);
}

void RunInventory::AddStartingItems() {
    auto list = m_owner.GetContainer<CardList>("starting_item");
    if (!list) return;
    // A copy: adding a card may apply effects that change the list.
    CardList cards = *list;
    for (const std::shared_ptr<CardBase>& card : cards) {
        // An entry that is neither a weapon nor a prop is skipped.
        if (auto weapon = std::dynamic_pointer_cast<WeaponCard>(card)) {
            AddWeapon(weapon, false);
        } else if (std::dynamic_pointer_cast<PropCard>(card)) {
            AddItem(card);
        }
    }
}

// SHOOT is the ranged family and every other type the melee one. Both the total and the family
// must have room: with 6 slots, a ranged cap of 3 and 3 ranged plus 1 melee weapon held, another
// ranged one is refused although two slots are free.
bool RunInventory::CanHoldWeaponType(AttackType type) const {
    const auto& weapons = m_owner.Weapons;
    bool ranged = type == AttackType::SHOOT;
    auto sameFamily = std::ranges::count_if(weapons, [ranged](const std::shared_ptr<WeaponCard>& weapon) {
        return weapon && weapon->IsRangedWeapon() == ranged;
    });
    int cap = m_owner.GetInt(ranged ? "max_ranged_weapons" : "max_melee_weapons");
    int slots = m_owner.GetInt("weapon_slot");
    return static_cast<int>(weapons.size()) < slots && static_cast<int>(sameFamily) < std::min(slots, cap);
}

// Keeps one piece per position. At equal priority the newcomer wins and moves to the end of the
// list: against a held priority of 3, an incoming 3 replaces it and a 2 is dropped.
void RunInventory::AddAppearances(const std::vector<std::shared_ptr<AppearanceData>>& list) {
    auto& appearances = m_owner.Appearances;
    for (const std::shared_ptr<AppearanceData>& piece : list) {
        if (!piece) continue;
        auto worn = std::ranges::find_if(appearances, [&](const std::shared_ptr<AppearanceData>& held) {
            return held->Position == piece->Position;
        });
        if (worn == appearances.end()) {
            appearances.push_back(piece);
        } else if (piece->DisplayPriority >= (*worn)->DisplayPriority) {
            appearances.erase(worn);
            appearances.push_back(piece);
        }
    }
}

void RunInventory::ClearSelection() {
    m_owner.Weapons.clear();
    m_owner.Items.clear();
    m_owner.InitStats();
    m_owner.Appearances.clear();
    m_owner.Character.reset();
    m_owner.MixCharacter.reset();
}

// A new run keeps the selected character, mix character and starting weapon and applies them
// again; otherwise they are dropped. The difficulty card stays selected either way.
void RunInventory::ResetForRun(bool newRun) {
    PlayerRunData& data = m_owner;
    data.InitStats();
    data.Weapons.clear();
    data.LockedOffers.clear();
    data.Appearances.clear();
    // The undo records go together with the table; left over, the next recompute would subtract
    // bonuses of the former run.
    data.UniqueWeaponBonuses.clear();
    data.AdditionalWeaponBonuses.clear();
    data.EffectList.clear();
    data.Items.clear();
    data.Level = 0;
    data.Xp = 0.0f;
    data.BankedMaterials = 0;
    data.Materials = 30;
    PlayerRunData::ShareRebirthCount = 0;
    if (newRun) {
        if (PlayerRunData::IsMixRun) AddMixBonusCard();
        AddItem(data.Character);
        if (PlayerRunData::IsMixRun) AddItem(data.MixCharacter);
        // False, because StartingWeapon already holds this very card.
        if (data.StartingWeapon) AddWeapon(data.StartingWeapon, false);
        // After the characters and the weapon, whose effects may add to the starting_item list.
        AddStartingItems();
        if (data.Difficulty) data.Difficulty->ApplyCardEffects(data);
    } else {
        data.Character.reset();
        data.MixCharacter.reset();
        data.StartingWeapon.reset();
        if (data.IsMine()) PlayerRunData::IsEndless = false;
    }
    data.XpToNextLevel = PlayerRunData::XpForLevel(data.Level + 1);
    data.BuildEliteSchedule(10, 0.4f);
    data.TempStats.Clear();
    // The difficulty card was applied without a recompute and the temporary counts were just
    // cleared, so the linked stats are brought up to date here.
    data.LinkedStats.RecomputeLinkedStats();
    if (data.IsMine()) {
        PlayerRunData::RebirthAdsWatched = 0;
        PlayerRunData::AdPurchaseAdsWatched = 0;
        PlayerRunData::RebirthsLeft = ClientStaticConfig::Instance().RebirthCount;
        if (RunItemSource* items = RunItemSource::Loaded()) items->FillTierPools();
    }
}

void RunInventory::AddMixBonusCard() {
    GameData* data = GameData::Instance();
    if (!data) return;
    auto bonus = std::ranges::find_if(data->AllProp, [](const std::shared_ptr<PropCard>& card) {
        return card && card->CardNumber == PropCard::MIX_BONUS_CARD;
    });
    if (bonus == data->AllProp.end()) {
        engine::Log::Error("PlayerRunData: no mix bonus card {} in AllProp", PropCard::MIX_BONUS_CARD);
        return;
    }
    AddItem(*bonus);
}

// Counts the held weapons per class and applies one bonus tier for each class held at least twice.
// A weapon with two classes counts for both, and two copies of one weapon count as two.
void RunInventory::RecomputeSetBonuses() {
    for (const std::shared_ptr<Effect>& effect : m_owner.EffectList)
        effect->UnapplyEffect(m_owner);
    m_owner.EffectList.clear();

    std::vector<std::pair<CardType, int>> counts;
    for (const std::shared_ptr<WeaponCard>& weapon : m_owner.Weapons) {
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
        // Two weapons give tier 0, three give tier 1, six or more stay at tier 4.
        size_t tier = static_cast<size_t>(std::min(count - 2, 4));
        if (!set || tier >= set->SetBonuses.size()) {
            engine::Log::Warning("PlayerRunData: no set bonus tier {} for weapon class {}", tier,
                                 EnumNames<CardType>::members[static_cast<size_t>(type)].first);
            continue;
        }
        // Only the reached tier is applied; lower tiers are not added to it.
        for (const std::shared_ptr<Effect>& effect : set->SetBonuses[tier].Effects) {
            if (!effect) continue;
            effect->ApplyEffect(m_owner);
            m_owner.EffectList.push_back(effect);
        }
    }
}

// Adds the listed stat effects once per pass, so a value of 3 with 4 passes adds 12 in four
// records. Undoing from the records instead of the list stays exact when the list has changed in
// between.
void RunInventory::RecomputeWeaponBonuses(std::vector<AppliedStatBonus>& applied, std::string_view listKey,
                                          int passes) {
    for (const AppliedStatBonus& bonus : applied)
        AddRaw(m_owner, bonus.Key, -bonus.Amount);
    applied.clear();
    auto list = m_owner.GetContainer<EffectList>(listKey);
    // Without a list the old bonuses are already off and none replace them.
    if (!list) return;
    for (int pass = 0; pass < passes; ++pass) {
        for (const std::shared_ptr<Effect>& effect : *list) {
            auto stat = std::dynamic_pointer_cast<StatEffect>(effect);
            if (!stat) continue;
            AddRaw(m_owner, stat->Key, stat->value);
            applied.push_back(AppliedStatBonus{stat->Key, stat->value});
        }
    }
}

// Weapons sharing an ItemName count once: two copies of one and a single other weapon make 2
// passes.
void RunInventory::RecomputeUniqueWeaponBonuses() {
    std::vector<std::string> names;
    for (const std::shared_ptr<WeaponCard>& weapon : m_owner.Weapons) {
        if (weapon && std::ranges::find(names, weapon->ItemName) == names.end()) names.push_back(weapon->ItemName);
    }
    RecomputeWeaponBonuses(m_owner.UniqueWeaponBonuses, "unique_weapon_effects", static_cast<int>(names.size()));
}

// Here each entry counts, copies included, so the same three weapons make 3 passes.
void RunInventory::RecomputeAdditionalWeaponBonuses() {
    RecomputeWeaponBonuses(m_owner.AdditionalWeaponBonuses, "additional_weapon_effects",
                           static_cast<int>(m_owner.Weapons.size()));
}

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "combat/cards/attack_type.h"

class CardBase;
class CharacterCard;
class DifficultyCard;
class PlayerRunData;
class WeaponCard;
struct AppearanceData;
struct AppliedStatBonus;

/// What a participant holds and how it changes: taking and losing cards, the three weapon-bonus recomputes that
/// follow every change of the weapons, appearance pieces, the selection and the reset at run start. Works on the
/// lists and the table of its run data, which reaches it under the same names.
class RunInventory final {
public:
    explicit RunInventory(PlayerRunData& owner) : m_owner(owner) {}
    RunInventory(const RunInventory&) = delete;
    RunInventory& operator=(const RunInventory&) = delete;

    void ApplyCard(const std::shared_ptr<CardBase>& card);
    void RemoveCard(const std::shared_ptr<CardBase>& card);
    void AddWeapon(const std::shared_ptr<WeaponCard>& card, bool isStarting);
    /// Removes the last held copy with the card's number; its effects come off only when a copy was removed.
    void RemoveWeapon(const std::shared_ptr<WeaponCard>& card);
    void RemoveAllWeapons();
    /// A missing card is logged and not listed.
    void AddItem(const std::shared_ptr<CardBase>& card);
    void SetCharacter(const std::shared_ptr<CharacterCard>& card);
    void SetMixCharacter(const std::shared_ptr<CharacterCard>& card);
    void SetDifficultyCard(const std::shared_ptr<DifficultyCard>& card);
    void AddStartingItems();
    bool CanHoldWeaponType(AttackType type) const;
    void AddAppearances(const std::vector<std::shared_ptr<AppearanceData>>& list);
    void ClearSelection();
    void ResetForRun(bool newRun);
    void RecomputeSetBonuses();
    void RecomputeUniqueWeaponBonuses();
    void RecomputeAdditionalWeaponBonuses();

private:
    void RecomputeAfterWeaponChange(bool setsFirst);
    void RecomputeWeaponBonuses(std::vector<AppliedStatBonus>& applied, std::string_view listKey, int passes);
    /// In a mix run the bonus card comes first; a content without it is logged.
    void AddMixBonusCard();

    PlayerRunData& m_owner;
};

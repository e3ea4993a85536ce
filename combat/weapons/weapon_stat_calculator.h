#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/cards/card_type.h"
#include "combat/effects/burning_data.h"
#include "combat/weapons/scaling_stat.h"
#include "core/run/stat_table.h"

class MeleeWeaponStats;
class PlayerRunData;
class RangedWeaponStats;
class WeaponStats;

/// Folds a participant's run data into a private copy of a weapon's template stats, and formats the scaling-stat
/// notation of the texts. Templates are never changed.
class WeaponStatCalculator final {
public:
    /// Weapon `ItemName` → index of the muzzle particles its weapon plays.
    static const std::map<std::string, int, std::less<>>& MuzzleParticleIndex();
    /// Stat key → icon tag of the rich-text sprite sheet.
    static const std::map<std::string, std::string, std::less<>>& StatIcons();

    /// A new record of the template's kind (defaults without a template). `cardTypes` null skips the class
    /// bonuses, `effects` null the card effects; `forStructure` leaves out the player-only scaling.
    static std::shared_ptr<WeaponStats> ComputeWeaponStats(const PlayerRunData& runData, const WeaponStats* stats,
                                                           int cardNumber, const std::vector<CardType>* cardTypes,
                                                           const EffectList* effects, bool forStructure);
    static std::shared_ptr<RangedWeaponStats> ComputeRangedWeaponStats(const PlayerRunData& runData,
                                                                       const RangedWeaponStats* stats, int cardNumber,
                                                                       const std::vector<CardType>* cardTypes,
                                                                       const EffectList* effects, bool forStructure);
    static std::shared_ptr<MeleeWeaponStats> ComputeMeleeWeaponStats(const PlayerRunData& runData,
                                                                     const MeleeWeaponStats* stats, int cardNumber,
                                                                     const std::vector<CardType>* cardTypes,
                                                                     const EffectList* effects, bool forStructure);
    /// `burning` null reads as a default record. `ignoreRunBurning` leaves out the run's "burn_chance" record.
    static BurningData ComputeBurning(const PlayerRunData& runData, const BurningData* burning, bool ignoreRunBurning,
                                      bool forStructure);
    /// Σ total stat × scale.
    static float GetScalingBonus(const PlayerRunData& runData, const std::vector<ScalingStat>& stats);

    /// A cooldown (any unit) shortened by the effects' scaling terms (stat `Key`, factor `value` %): divided by
    /// 1 + bonus when it is positive, multiplied by 1 + |bonus| otherwise, never below 2.
    static float ApplyCooldownReduction(const PlayerRunData& runData, float cooldown, const EffectList& effects);

    /// "<color=white>" + each entry's percent and icon + "</color>". An unknown stat key is logged and shows no
    /// icon.
    static std::string FormatScalingStats(const std::vector<ScalingStat>& stats);
    /// The icon of `key`, preceded by the white percent when `scale` is not 1.
    static std::string FormatScalingStatIcon(std::string_view key, float scale);

private:
    static std::string Icon(std::string_view key);
};

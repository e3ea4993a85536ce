#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/effects/burning_data.h"
#include "combat/weapons/scaling_stat.h"

class PlayerRunData;

/// A weapon's numbers: the template a weapon card holds (never changed at run time) and the private copies the
/// stat calculator folds the owner's run data into. Also builds the tooltip block of the card views.
class WeaponStats {
public:
    WeaponStats();
    virtual ~WeaponStats() = default;
    WeaponStats(const WeaponStats&) = default;
    WeaponStats& operator=(const WeaponStats&) = default;

    /// A copy of the same runtime kind.
    virtual std::shared_ptr<WeaponStats> Clone() const { return std::make_shared<WeaponStats>(*this); }

    /// Raises the property named `name` (`CoolDown`, `Damage`, … `DamageStack`) by `amount`; int properties take
    /// it truncated. False, logged, for a name that is no property.
    bool RaiseProperty(std::string_view name, float amount);

    /// The tooltip block: damage, critical, cooldown, then the optional lines, each ending in "\r\n".
    std::string GetText(const PlayerRunData& runData, const WeaponStats& comparison) const;
    virtual std::string GetCritDamageText(const WeaponStats& comparison) const;
    virtual std::string GetKnockbackText(const WeaponStats& comparison) const;
    virtual std::string GetRangeText(const WeaponStats& comparison) const;
    virtual std::string GetBounceText(const WeaponStats& /*comparison*/) const { return {}; }
    virtual std::string GetAdditionalCooldownText(const PlayerRunData& runData, const WeaponStats& comparison) const;
    virtual std::string GetCritChanceText(const WeaponStats& comparison) const;
    virtual std::string GetPiercingText(const WeaponStats& /*comparison*/) const { return {}; }
    /// The attack time in seconds × `multiplier`, green when shorter than the comparison's.
    virtual std::string GetCooldownText(const PlayerRunData& /*runData*/, const WeaponStats& /*comparison*/,
                                        float /*multiplier*/) const {
        return {};
    }
    virtual std::string GetLifeStealText(const WeaponStats& comparison) const;
    virtual std::string GetDamageText(const WeaponStats& /*comparison*/) const { return {}; }

    /// `col_pos` when a > b, `col_neg` when they differ otherwise, `col_neutral` when equal. Pass both negated
    /// where smaller is better.
    const std::string& PickCompareFormat(float a, float b) const;
    std::string FormatDamageWithScaling(const WeaponStats& comparison, int projectiles) const;

    int coolDown = 60;
    int damage = 1;
    float accuracy = 1.0f;
    float critChance = 0.03f;
    float critDamage = 1.5f;
    int minRange = 0;
    int maxRange = 0;
    int knockback = 0;
    float effectScale = 0.0f;
    float lifeSteal = 0.0f;
    std::string Remarks;
    std::vector<ScalingStat> ScalingStats;
    /// Resources paths of the shot sounds.
    std::vector<std::string> ShootingSounds;
    bool IsHealing = false;
    /// Resources path of the sprite shown while cooling down; empty for none.
    std::string CustomOnCooldownSprite;
    int Recoil = 25;
    float RecoilDuration = 0.1f;
    int AdditionalCooldownEveryXShots = -1;
    float AdditionalCooldownMultiplier = -1.0f;

    // Run-time values.
    ::BurningData BurningData;
    int DamageStack = 0;
    /// Percentage points added to the owner's attack speed for this weapon.
    float AttackSpeedMod = 0.0f;
    /// Whether an `ExplodingEffect` armed this copy (set by the calculator).
    bool IsExploding = false;

    std::string col;
    std::string col_neutral = "<color=white>{0}</color>";
    std::string col_pos;
    std::string col_neg;
    std::string init;

protected:
    /// `format` (an authored colour format) around `text`.
    static std::string Apply(const std::string& format, const std::string& text);
    /// The label colour around the translation of `term`.
    std::string Label(std::string_view term) const;
    /// "{value} (-{reduction}{damage})" lines of bounce and piercing; empty when `count` ≤ 0.
    std::string CountWithReduction(std::string_view labelTerm, int count, int comparisonCount, float reduction,
                                   float comparisonReduction) const;
};

/*
 * Writes the bounce, piercing, cooldown and damage texts of ranged weapons against a comparison
 * that may be of another kind. `AsRanged` makes any comparison readable as ranged stats, and
 * `AttackTime` gives the seconds from one shot to the next that the cooldown text compares.
 */
#include "combat/weapons/ranged_weapon_stats.h"

#include <cmath>

#include "combat/text/game_ui_text.h"
#include "core/framework/ticks.h"

namespace {

const RangedWeaponStats& AsRanged(const WeaponStats& stats) {
    // Stands in for a comparison that is not ranged: one projectile, no piercing, no bounces. It
    // is static so that the returned reference stays valid.
    static const RangedWeaponStats defaults;
    const auto* ranged = dynamic_cast<const RangedWeaponStats*>(&stats);
    return ranged ? *ranged : defaults;
}

float AttackTime(const PlayerRunData& runData, const RangedWeaponStats& stats) {
    // A copy, because `ComputeTiming` writes to the record and the stats are const.
    RangedShootingData timing = stats.RangedShootingData;
    timing.ComputeTiming(runData, stats, true);
    // A recoil of 0.1 seconds and a cooldown of `TICKS_PER_SECOND` ticks give 1.2 seconds.
    return timing.AttackDuration() + static_cast<float>(stats.coolDown) / TICKS_PER_SECOND;
}

}  // namespace

std::string RangedWeaponStats::GetBounceText(const WeaponStats& comparison) const {
    const RangedWeaponStats& other = AsRanged(comparison);
    return CountWithReduction("Txt_Stats_Name_Bounces", Bounce, other.Bounce, BounceDmgReduction,
                              other.BounceDmgReduction);
}

std::string RangedWeaponStats::GetPiercingText(const WeaponStats& comparison) const {
    const RangedWeaponStats& other = AsRanged(comparison);
    return CountWithReduction("Txt_Stats_Name_Piercing", Piercing, other.Piercing, PiercingDmgReduction,
                              other.PiercingDmgReduction);
}

std::string RangedWeaponStats::GetCooldownText(const PlayerRunData& runData, const WeaponStats& comparison,
                                               float multiplier) const {
    float time = AttackTime(runData, *this) * multiplier;
    float other = AttackTime(runData, AsRanged(comparison)) * multiplier;
    // Rounds to two decimals for display, 0.956 to 0.96; the comparison below uses the unrounded
    // times.
    float shown = std::round(time * 100.0f) / 100.0f;
    return Apply(PickCompareFormat(-time, -other), GameUIText::Number(shown)) + "s";
}

std::string RangedWeaponStats::GetDamageText(const WeaponStats& comparison) const {
    return FormatDamageWithScaling(comparison, NbProjectiles);
}

/*
 * Writes the cooldown and damage texts of melee weapons, timing a full stroke for this weapon and
 * for the one it is compared with.
 */
#include "combat/weapons/melee_weapon_stats.h"

#include <cmath>

#include "combat/text/game_ui_text.h"
#include "core/framework/ticks.h"

namespace {

float AttackTime(const PlayerRunData& runData, const WeaponStats& stats) {
    MeleeShootingData timing;
    timing.ComputeTiming(runData, stats, true);
    // `coolDown` is counted in ticks and becomes seconds before it joins the stroke time.
    return timing.TotalAttackTime() + static_cast<float>(stats.coolDown) / TICKS_PER_SECOND;
}

}  // namespace

std::string MeleeWeaponStats::GetCooldownText(const PlayerRunData& runData, const WeaponStats& comparison,
                                              float multiplier) const {
    float time = AttackTime(runData, *this) * multiplier;
    float other = AttackTime(runData, comparison) * multiplier;
    float shown = std::round(time * 100.0f) / 100.0f;
    // Both times are negated so that the shorter one compares as the larger: −1.2 is above −1.5.
    // Only the shown number is rounded.
    return Apply(PickCompareFormat(-time, -other), GameUIText::Number(shown)) + "s";
}

std::string MeleeWeaponStats::GetDamageText(const WeaponStats& comparison) const {
    return FormatDamageWithScaling(comparison, 0);
}

/*
 * Turns attack speed and range into the durations of a melee stroke. The factor has to be computed
 * first, then `thrust`, because the back time reads both.
 */
#include "combat/weapons/melee_shooting_data.h"

#include <algorithm>

#include "combat/weapons/weapon_stats.h"

void MeleeShootingData::ComputeTiming(const PlayerRunData& runData, const WeaponStats& stats, bool withPlayerStats) {
    ComputeAttackSpeedFactor(runData, stats, withPlayerStats);
    thrust = ThrustTime(static_cast<float>(stats.maxRange));
    attackDuration = BackTime();
    recoilDuration = stats.RecoilDuration;
    float a = attackSpeedFactor;
    // A factor of zero or less keeps the base time, so the divisor cannot reach zero; a factor of
    // 1 returns in 0.05 seconds.
    returnDuration = a > 0.0f ? BASE_RETURN_TIME / (3.0f * a + 1.0f) : BASE_RETURN_TIME;
}

float MeleeShootingData::ThrustTime(float range) const {
    // At factor 0 the speed is 70 and a range of 210 takes 3 seconds; the cap of 120 is reached
    // from a factor of about 2.14.
    float speed = std::clamp((attackSpeedFactor / 3.0f + 1.0f) * 70.0f, 70.0f, 120.0f);
    return std::max(0.0f, range / speed);
}

float MeleeShootingData::BackTime() const {
    return std::max(0.01f, 0.2f - 0.1f * attackSpeedFactor) + 0.15f * thrust;
}

void MeleeShootingData::SetAttackRange(float range) {
    thrust = ThrustTime(range);
    attackDuration = BackTime();
}

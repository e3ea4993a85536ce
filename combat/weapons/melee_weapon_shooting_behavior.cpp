/*
 * Plays a melee stroke as a chain of move tweens on the weapon's sprite. `Shoot` fixes the start,
 * reach and step time and begins the recoil; a thrust goes on to `ThrustStrike`, a sweep to
 * `SweepFront` and `SweepThrough`, and both finish in `StrokeReturn` and `EndStroke`. The weapon's
 * shooting flag is up for the whole chain.
 */
#include "combat/weapons/melee_weapon_shooting_behavior.h"

#include <algorithm>

#include "combat/cards/weapon_card.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/melee_weapon_stats.h"
#include "core/players/player_controller.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

void MeleeWeaponShootingBehavior::Init(WeaponBase& weapon) {
    m_parent = dynamic_cast<MeleeWeapon*>(&weapon);
    // Without a sprite renderer `m_animated` stays empty and `Shoot` returns before it raises the
    // shooting flag.
    if (engine::SpriteRenderer* sprite = weapon.weaponSprite.Get()) m_animated = sprite->GetTransform();
}

MeleeWeapon* MeleeWeaponShootingBehavior::Parent() const {
    return m_parent.Get();
}

std::function<void()> MeleeWeaponShootingBehavior::Then(Step step) {
    // The callback looks the behaviour and weapon up again when the tween ends, which is why the
    // steps dereference `m_parent` without a check.
    engine::Ref<MeleeWeaponShootingBehavior> self = *this;
    return [self, step] {
        MeleeWeaponShootingBehavior* behaviour = self.Get();
        if (behaviour != nullptr && behaviour->m_parent.Get() != nullptr) (behaviour->*step)();
    };
}

void MeleeWeaponShootingBehavior::Shoot(float distance) {
    MeleeWeapon* parent = m_parent.Get();
    engine::Transform* animated = m_animated.Get();
    if (parent == nullptr || animated == nullptr || !parent->MeleeStats() || !parent->Card()) return;
    const MeleeWeaponStats& stats = *parent->MeleeStats();
    m_start = animated->LocalPosition();
    // The durations follow the template's range and recoil and the owner's attack speed.
    const PlayerController* owner = parent->Owner();
    const PlayerRunData* runData = owner ? owner->RunData() : nullptr;
    // Without run data or template stats the durations computed last stay in force.
    if (runData != nullptr && parent->Card()->Stats)
        m_shootingData.ComputeTiming(*runData, *parent->Card()->Stats, true);
    parent->SetShooting(true);
    float recoil = static_cast<float>(stats.Recoil);
    // Stored for the whole stroke, because `MeleeWeapon::Shoot` may change the weapon's type as
    // soon as this call returns.
    m_sweeping = parent->NextAttackType != AttackType::THRUST;
    if (!m_sweeping) {
        m_reach = static_cast<float>(stats.maxRange);
        m_stepDuration = m_shootingData.attackDuration * 0.5f;
        DoMoveAnimation({m_start.x - recoil, m_start.y}, stats.RecoilDuration,
                        Then(&MeleeWeaponShootingBehavior::ThrustStrike), engine::Ease::OUT_EXPO);
        return;
    }
    // The distance is first raised to 250, then cut to the range: with a range of 400 a target at
    // 100 gives 250 and one at 600 gives 400, while a range of 200 gives 200 for both.
    m_reach = std::min(static_cast<float>(stats.maxRange), std::max(MIN_SWEEP_DISTANCE, distance));
    // The timing was computed for the full range, so it is redone for the actual reach. The two
    // sweep steps take a quarter each, together the half that a thrust uses.
    m_shootingData.SetAttackRange(m_reach);
    m_stepDuration = m_shootingData.attackDuration * 0.25f;
    // A weapon pointing into the left half sweeps from the other side.
    const engine::SpriteRenderer* sprite = parent->weaponSprite.Get();
    bool flipped = sprite != nullptr && sprite->FlipY();
    m_sideAngle = flipped ? SWEEP_ANGLE : -SWEEP_ANGLE;
    // With a reach of 300 an unflipped sweep starts at −162 degrees and y −150 from the start, and
    // ends at +162 and +150.
    m_sideOffset = (flipped ? 0.5f : -0.5f) * m_reach;
    DoRotationAnimation(m_sideAngle, stats.RecoilDuration, engine::Ease::OUT_EXPO);
    DoMoveAnimation({m_start.x - recoil, m_start.y + m_sideOffset}, stats.RecoilDuration,
                    Then(&MeleeWeaponShootingBehavior::SweepFront), engine::Ease::OUT_EXPO);
}

void MeleeWeaponShootingBehavior::ThrustStrike() {
    MeleeWeapon& parent = *m_parent.Get();
    PlayShootingSound(parent);
    parent.EnableHitbox();
    DoMoveAnimation({m_start.x + m_reach, m_start.y}, m_stepDuration, Then(&MeleeWeaponShootingBehavior::StrokeReturn),
                    engine::Ease::OUT_EXPO);
}

void MeleeWeaponShootingBehavior::SweepFront() {
    MeleeWeapon& parent = *m_parent.Get();
    PlayShootingSound(parent);
    parent.EnableHitbox();
    // The middle of the sweep lies at three quarters of the reach: 225 ahead of the start for a
    // reach of 300.
    float front = static_cast<float>(parent.GetSweepRange(m_reach)) * 0.75f;
    DoRotationAnimation(0.0f, m_stepDuration, engine::Ease::LINEAR);
    DoMoveAnimation({m_start.x + front, m_start.y}, m_stepDuration, Then(&MeleeWeaponShootingBehavior::SweepThrough),
                    engine::Ease::LINEAR);
}

void MeleeWeaponShootingBehavior::SweepThrough() {
    float recoil = static_cast<float>(m_parent.Get()->MeleeStats()->Recoil);
    // Mirrors the opening pose: angle and side offset change sign, the recoil stays.
    DoRotationAnimation(-m_sideAngle, m_stepDuration, engine::Ease::LINEAR);
    DoMoveAnimation({m_start.x - recoil, m_start.y - m_sideOffset}, m_stepDuration,
                    Then(&MeleeWeaponShootingBehavior::StrokeReturn), engine::Ease::LINEAR);
}

void MeleeWeaponShootingBehavior::StrokeReturn() {
    MeleeWeapon& parent = *m_parent.Get();
    // The hit box goes off before the way back unless the stats let the return deal damage;
    // `EndStroke` then switches it off.
    if (!parent.MeleeStats()->DealDmgOnReturen) parent.DisableHitbox();
    float back = m_shootingData.returnDuration;
    if (m_sweeping) DoRotationAnimation(0.0f, back, engine::Ease::OUT_EXPO);
    // Goes back to the stored start, so recoil and offsets do not add up over strokes.
    DoMoveAnimation(m_start, back, Then(&MeleeWeaponShootingBehavior::EndStroke), engine::Ease::OUT_EXPO);
}

void MeleeWeaponShootingBehavior::EndStroke() {
    MeleeWeapon& parent = *m_parent.Get();
    if (parent.MeleeStats()->DealDmgOnReturen) parent.DisableHitbox();
    parent.SetShooting(false);
}

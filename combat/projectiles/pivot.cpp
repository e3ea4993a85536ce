/*
 * Turns the arm at a steady speed in a direction drawn at start, then updates the projectiles it
 * carries.
 */
#include "combat/projectiles/pivot.h"

#include "combat/projectiles/projectile.h"
#include "core/units/unit.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void Pivot::Start() {
    m_direction = engine::Random::Range(0.0f, 1.0f) < 0.5f ? 1.0f : -1.0f;
}

void Pivot::OnUpdate() {
    engine::Transform& transform = GetTransform();
    // The transform keeps degrees but the speed is in radians, so the angle is converted, advanced
    // and converted back: 90 degrees is about 1.57 radians.
    float radians = transform.LocalRotation() / engine::DEGREES_PER_RADIAN +
                    m_direction * RotationSpeed * engine::Time::deltaTime();
    transform.SetLocalRotation(radians * engine::DEGREES_PER_RADIAN);
    for (const engine::Ref<Projectile>& entry : Projectiles) {
        if (Projectile* projectile = entry.Get()) projectile->OnUpdate();
    }
}

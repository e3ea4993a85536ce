/*
 * Helpers that shot behaviours build on: tweens for the weapon sprite's transform and the shot
 * sound. The motion helpers do nothing when that transform is not set.
 */
#include "combat/weapons/weapon_shooting_behavior.h"

#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_stats.h"
#include "core/audio/audio_manager.h"
#include "core/framework/game_utils.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"

void WeaponShootingBehavior::DoRotationAnimation(float degrees, float duration, engine::Ease ease) {
    if (engine::Transform* animated = m_animated.Get()) engine::DoLocalRotate(*animated, degrees, duration, ease);
}

// Starts one step of the motion. Without an animated transform no tween starts and `callback` is
// not run, so a chain built on it ends here.
void WeaponShootingBehavior::DoMoveAnimation(engine::Vector2 position, float duration, std::function<void()> callback,
                                             engine::Ease ease) {
    engine::Transform* animated = m_animated.Get();
    if (animated == nullptr) return;
    engine::Tween tween = engine::DoLocalMove(*animated, position, duration, ease);
    // An empty callback is left out, since calling an empty std::function throws.
    if (callback) tween.OnComplete(std::move(callback));
}

void WeaponShootingBehavior::PlayShootingSound(const WeaponBase& weapon) {
    const auto& stats = weapon.CurrentStats();
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr || !stats || stats->ShootingSounds.empty()) return;
    audio->Play2D(GameUtils::RandomElement(stats->ShootingSounds), -0.05f, 0.2f, false);
}

/*
 * Runs one pooled blast from activation to its return to the pool. Enabling it plays a sound,
 * opens the hit box and starts the return timer; the setters supply damage, size and smoke, and
 * `ShowParticle` shows the blast and closes the hit box. Units hit are added to the hit box's
 * ignored list, which is emptied before the explosion is queued for reuse.
 */
#include "combat/projectiles/player_explosion.h"

#include <algorithm>

#include "combat/hit/hit_box.h"
#include "combat/projectiles/projectile.h"
#include "combat/projectiles/projectiles_pool.h"
#include "core/audio/audio_manager.h"
#include "core/framework/game_utils.h"
#include "core/run/map_mananger.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

namespace {
constexpr float MIN_SCALE = 0.1f;
}

void PlayerExplosion::Awake() {
    // The object's own layer is kept as an input for `SetDamage`, which derives the hit box's
    // layer from it and the source at each use.
    m_Layer = GetSceneObject().Layer();
    m_hitBox = GetSceneObject().GetComponentInChildren<HitBox>(true);
    m_particles = GetSceneObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (HitBox* hitBox = m_hitBox.Get()) hitBox->OnHitSomeThins.Add(*this, &PlayerExplosion::OnHit);
    engine::ParticleSystem* particles = m_particles.Get();
    if (particles == nullptr) return;
    if (const MapMananger* map = MapMananger::Instance()) particles->SetStartColor(map->MapColor());
}

void PlayerExplosion::OnEnable() {
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && !ExplosionSounds.empty()) {
        audio->Play(GameUtils::RandomElement(ExplosionSounds), GetTransform().Position(), SoundDBMod, 0.2f, false);
    }
    // `ShowParticle` left the collider off in the previous use, so a reused explosion has to open
    // it again.
    if (HitBox* hitBox = m_hitBox.Get()) hitBox->EnableCollider();
    StartRoutine("ExplosionReturnRoutine", ExplosionReturnRoutine());
}

engine::Routine PlayerExplosion::ExplosionReturnRoutine() {
    co_await engine::WaitForSeconds{RETURN_DELAY};
    // Deactivated before it is queued, so the pool receives an inactive object and the next
    // activation runs `OnEnable` again.
    GetSceneObject().SetActive(false);
    // Otherwise units hit by this blast would still be on the ignored list when the explosion is
    // used again.
    if (HitBox* hitBox = m_hitBox.Get()) hitBox->IgnoredObjects().clear();
    if (ProjectilesPool* pool = ProjectilesPool::Instance()) pool->EnqueueExplosion(*this);
}

void PlayerExplosion::SetDamage(Unit* from, int damage, float accuracy, float critChance, float critDamage,
                                std::optional<BurningData> burning, bool isHealing,
                                std::vector<engine::Ref<Unit>> ignored) {
    HitBox* hitBox = m_hitBox.Get();
    if (hitBox == nullptr) return;
    m_from = from;
    hitBox->From = from;
    hitBox->SetDamage(damage, accuracy, critChance, critDamage, burning, isHealing);
    hitBox->SetIgnoredObjects(std::move(ignored));
    // Set on the hit box's object and worked out from the stored layer, not from the hit box's
    // current one, so repeated uses by different sources do not build on each other.
    hitBox->GetSceneObject().SetLayer(Projectile::LayerForSource(from, m_Layer));
}

void PlayerExplosion::SetArea(const PlayerRunData& runData, float scale) {
    // The stat is a percentage of `scale`: scale 2 with "explosion_size" 50 gives 2 + 50 × 2 ×
    // 0.01 = 3. A strongly negative stat could bring the size to 0 or below, so it stops at 0.1.
    float size = std::max(MIN_SCALE, scale + runData.GetTotalStat("explosion_size") * scale * 0.01f);
    GetTransform().SetLocalScale({size, size});
}

void PlayerExplosion::SetSmokeAmount(int count) {
    engine::ParticleSystem* particles = m_particles.Get();
    if (particles == nullptr || particles->Settings().bursts.empty()) return;
    engine::ParticleBurst& burst = particles->Settings().bursts.front();
    // Equal minimum and maximum make the burst emit exactly `count` particles.
    burst.minCount = count;
    burst.maxCount = count;
}

void PlayerExplosion::ShowParticle() {
    if (engine::ParticleSystem* particles = m_particles.Get()) particles->Play();
    // The blast can hit from `OnEnable` until this call; the particles go on playing after the
    // collider is off.
    if (HitBox* hitBox = m_hitBox.Get()) hitBox->DisableCollider();
}

HitBox* PlayerExplosion::GetHitBox() const {
    return m_hitBox.Get();
}

Unit* PlayerExplosion::From() const {
    return m_from.Get();
}

void PlayerExplosion::OnHit(Unit& unit) {
    // Joins the units passed to `SetDamage` on the same list, so it covers both those excluded
    // from the start and those already struck.
    if (HitBox* hitBox = m_hitBox.Get()) hitBox->IgnoredObjects().emplace_back(unit);
}

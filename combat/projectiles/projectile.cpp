/*
 * Runs the life of a pooled flying object from launch to return and passes its combat values on to
 * its hit box. InitData re-arms the object, OnUpdate moves it, and SetTobeDisabled takes it out of
 * play and hands it back to the pool. The flag m_beingDisabled links them: it is set once at the
 * end of a flight and cleared by the next InitData. The setters do nothing to a projectile that
 * has no hit box.
 */
#include "combat/projectiles/projectile.h"

#include "combat/hit/hit_box.h"
#include "combat/projectiles/projectiles_pool.h"
#include "core/framework/app_state.h"
#include "core/framework/game_layers.h"
#include "core/framework/game_utils.h"
#include "core/units/unit.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"

void Projectile::Awake() {
    m_Layer = GetSceneObject().Layer();
}

HitBox* Projectile::GetHitBox() {
    // The search runs again if the cached hit box is gone.
    if (HitBox* cached = m_hitBox.Get()) return cached;
    m_hitBox = GetSceneObject().GetComponentInChildren<HitBox>(true);
    return m_hitBox.Get();
}

void Projectile::InitData(engine::Vector2 velocityNow, engine::Vector2 position, std::string_view templateKey,
                          Entity* owner) {
    // Must be cleared for each flight: while it is set, SetTobeDisabled returns at once and the
    // object would never get back to the pool.
    m_beingDisabled = false;
    m_offScreen = false;
    GetSceneObject().SetActive(true);
    GetTransform().SetPosition(position);
    velocity = velocityNow;
    m_owner = owner;
    if (HitBox* hitBox = GetHitBox()) {
        hitBox->Active = true;
        hitBox->EnableCollider();
    }
    if (!templateKey.empty()) {
        // The key decides which queue the object joins on its return, so it has to name the
        // template the object was made from.
        m_templateKey = std::string(templateKey);
    } else if (ProjectilesPool* pool = ProjectilesPool::Instance()) {
        m_templateKey = pool->DefaulPlayerProjectile;
    }
}

void Projectile::OnUpdate() {
    engine::Transform& transform = GetTransform();
    // Movement scales with frame time: 600 units a second over 0.02 s is a step of 12.
    transform.SetPosition(transform.Position() + velocity * engine::Time::deltaTime());
    if (!m_offScreen && !m_beingDisabled && DestroyOnLeavingScreen && GameUtils::IsOffScreen(transform.Position())) {
        // Set once per flight, so the routine starts once; coming back on screen does not cancel
        // it.
        m_offScreen = true;
        StartRoutine("OffscreenDisableRoutine", OffscreenDisableRoutine());
    }
}

engine::Routine Projectile::OffscreenDisableRoutine() {
    co_await engine::WaitForSeconds{OFFSCREEN_RETURN_DELAY};
    SetTobeDisabled();
}

void Projectile::SetTobeDisabled() {
    // Two contacts in one physics step, or a contact and the range test in one frame, would return it twice.
    if (m_beingDisabled) return;
    m_beingDisabled = true;
    // The ignored units belong to this flight; if they were kept, the next one could not hit them.
    if (HitBox* hitBox = GetHitBox()) {
        hitBox->Active = false;
        hitBox->DisableCollider();
        hitBox->IgnoredObjects().clear();
    }
    GetSceneObject().SetActive(false);
    // Unhooked so that the owner's later death cannot end a flight this object makes for someone
    // else.
    if (Entity* owner = m_owner.Get()) owner->RemoveDeadAction(*this, &Projectile::OnEntityDied);
    m_owner = nullptr;
    // Last, because from here on the pool may hand the object out again.
    if (ProjectilesPool* pool = ProjectilesPool::Instance()) pool->EnqueueProjectile(*this);
}

Unit* Projectile::From() const {
    return m_from.Get();
}

void Projectile::OnEntityDied(Entity& /*entity*/) {
    SetTobeDisabled();
}

void Projectile::SetFrom(Unit* unit) {
    m_from = unit;
    HitBox* hitBox = GetHitBox();
    if (hitBox == nullptr) return;
    hitBox->From = unit;
    // Worked out from the layer recorded in Awake, not the current one, so a projectile reused
    // after a bot's shot gets its own layer back.
    hitBox->GetSceneObject().SetLayer(LayerForSource(unit, m_Layer));
}

int Projectile::LayerForSource(const Unit* source, int ownLayer) {
    // With player-versus-player on, bot shots move to a layer that also reaches players.
    if (source == nullptr || !source->IsBotPlayer() || !AppState::Instance().PvpEnabled) return ownLayer;
    int neutral = engine::LayerMask::NameToLayer(GameLayers::NEUTRAL_PROJECTILES);
    // A negative index means the project has no layer of that name; the shot then keeps its own.
    return neutral >= 0 ? neutral : ownLayer;
}

void Projectile::SetDamage(int damage, float accuracy, float critChance, float critDamage,
                           std::optional<BurningData> burning, bool isHealing) {
    if (HitBox* hitBox = GetHitBox()) hitBox->SetDamage(damage, accuracy, critChance, critDamage, burning, isHealing);
}

void Projectile::SetKnockbackVector(engine::Vector2 direction, float amount) {
    if (HitBox* hitBox = GetHitBox()) hitBox->SetKnockBack(direction, amount);
}

void Projectile::SetEffectScale(float scale) {
    if (HitBox* hitBox = GetHitBox()) hitBox->Effect_scale = scale;
}

void Projectile::SetIgnoredObjects(std::vector<engine::Ref<Unit>> units) {
    if (HitBox* hitBox = GetHitBox()) hitBox->SetIgnoredObjects(std::move(units));
}

int Projectile::GetDamage() {
    HitBox* hitBox = GetHitBox();
    return hitBox ? hitBox->Damage : 0;
}

void Projectile::DisableHitBox() {
    // Switches off the collider alone; the hit box's Active flag stays as it is, unlike in
    // SetTobeDisabled.
    if (HitBox* hitBox = GetHitBox()) hitBox->DisableCollider();
}

void Projectile::EnableHitbox() {
    if (HitBox* hitBox = GetHitBox()) hitBox->EnableCollider();
}

/*
 * Plays short particle effects from queues of idle instances and moves a ring of hit animators to
 * where units are struck. A request takes an idle instance of its template or makes one, raises
 * the live count and plays it; when its particle system stops, a callback lowers the count and
 * queues the instance again. An instance remembers the pool generation it was made in. Emptying
 * the pools starts a new generation, so whatever was still playing is destroyed at its stop, and a
 * second counter tells whether that stop still affects the live count.
 */
#include "combat/particles/effect_pool_manager.h"

#include <algorithm>
#include <cmath>

#include "combat/particles/particle_event.h"
#include "core/framework/game_events.h"
#include "core/framework/scene_instance.h"
#include "core/run/game_manager.h"
#include "core/run/pickup_base.h"
#include "core/units/unit.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float FULL_SIZE = 1.0f;

/// The unsigned angle between `v` and the x axis, in degrees; 0 for the zero vector.
float DegreesFromXAxis(engine::Vector2 v) {
    return std::abs(engine::Vector2::SignedAngle({1.0f, 0.0f}, v));
}

}  // namespace

EffectPoolManager* EffectPoolManager::Instance() {
    return FindSceneInstance(s_instance);
}

void EffectPoolManager::Start() {
    GameEvents::OnEnemyBoosted.Add(*this, &EffectPoolManager::OnEnemyStatsBoost);
    GameEvents::OnEnemyHealed.Add(*this, &EffectPoolManager::OnEnemyHealed);
    GameEvents::OnUnitSlowed.Add(*this, &EffectPoolManager::OnEnemySpeedRemoved);
    MakeHitAnimators();
}

// Mirrors the three subscriptions of `Start`; an event added there needs its removal here too.
void EffectPoolManager::OnDestroy() {
    GameEvents::OnEnemyBoosted.Remove(*this, &EffectPoolManager::OnEnemyStatsBoost);
    GameEvents::OnEnemyHealed.Remove(*this, &EffectPoolManager::OnEnemyHealed);
    GameEvents::OnUnitSlowed.Remove(*this, &EffectPoolManager::OnEnemySpeedRemoved);
}

// Stops at the first failure, since the remaining copies would come from the same template.
// Animators already made stay usable, and `PlayHitAnimation` copes with an empty list.
void EffectPoolManager::MakeHitAnimators() {
    if (HitEffect.empty()) {
        engine::Log::Error("{}: no hit animation template; hits play none", Name());
        return;
    }
    for (size_t i = 0; i < HIT_ANIMATOR_COUNT; ++i) {
        engine::SceneObject* made = engine::Instantiate(HitEffect, &GetTransform());
        engine::Animator* animator = made ? made->GetComponentInChildren<engine::Animator>(true) : nullptr;
        if (!animator) {
            engine::Log::Error("{}: hit animation template '{}' gives no animator; hits play none", Name(), HitEffect);
            return;
        }
        m_hitAnimators.emplace_back(*animator);
    }
}

void EffectPoolManager::OnUnitTookDamage(Unit& unit, int damage, engine::Vector2 direction, float /*knockback*/,
                                         bool /*crit*/, bool /*dodged*/, bool /*dodgedAgain*/, bool /*blocked*/,
                                         float effectScale, DamageKind /*kind*/) {
    if (damage <= 0) return;
    // The sparks are shifted from the unit's position along `direction` by a quarter of its
    // texture width: a 64 pixel wide texture gives 16. Without a body sprite the shift stays 0.
    float quarterWidth = 0.0f;
    if (const engine::SpriteRenderer* body = unit.Body(); body && body->GetSprite()) {
        quarterWidth = static_cast<float>(body->GetSprite()->GetTexture().Width()) * 0.25f;
    }
    const engine::Vector2 position = unit.GetTransform().Position() + direction * quarterWidth;
    PlayParticles(HitPartycle, position, direction, effectScale);
    // The effect scale doubles as the odds of the animation: the larger it is, the more random
    // draws fall below it. The sparks above do not depend on this draw.
    if (effectScale > engine::Random::Value()) PlayHitAnimation(position);
}

void EffectPoolManager::OnGoldPickedUp(engine::Vector2 position) {
    // Gold is the one effect held back during clean-up; the others do not look at this flag.
    if (m_cleaningUp) return;
    PlayParticles(GoldPickUpParticles, position, engine::Vector2::Zero(), FULL_SIZE);
}

void EffectPoolManager::OnGoldPickedUp(PickupBase& pickup) {
    OnGoldPickedUp(pickup.GetTransform().Position());
}

void EffectPoolManager::OnEnemyHealed(Unit& enemy) {
    PlayParticles(HealParticles, enemy.GetTransform().Position(), engine::Vector2::Zero(), FULL_SIZE);
}

void EffectPoolManager::OnEnemyStatsBoost(Unit& unit) {
    PlayParticles(StatsBoostParticles, unit.GetTransform().Position(), engine::Vector2::Zero(), FULL_SIZE);
}

void EffectPoolManager::OnEnemySpeedRemoved(Unit& unit) {
    PlayParticles(SpeedRemoveParticles, unit.GetTransform().Position(), engine::Vector2::Zero(), FULL_SIZE);
}

void EffectPoolManager::SetCleanUpState(bool cleaningUp) {
    m_cleaningUp = cleaningUp;
    // Starting the clean-up just sets the flag. The new cache scene and the emptying belong to its
    // end, when effects are wanted again.
    if (cleaningUp) return;
    if (GameManager* match = GameManager::Instance()) {
        m_cacheScene = match->CreateCacheScene(CACHE_SCENE);
    } else {
        engine::Log::Warning("{}: no match controller to make the \"{}\" cache scene", Name(), CACHE_SCENE);
    }
    // The live count is left alone here: instances still playing report their stop later and lower
    // it themselves, even though they are then destroyed.
    EmptyPools();
}

void EffectPoolManager::ClearCache() {
    m_liveCount = 0;
    EmptyPools();
    // Must follow `EmptyPools`, which raises the generation. If it goes from 2 to 3, this becomes
    // 3, and a late stop from generation 2 no longer lowers the count that was just reset to 0.
    // Taken before the emptying it would be 2, and that stop would be subtracted from newer
    // effects.
    m_countedFrom = m_poolGeneration;
}

size_t EffectPoolManager::QueuedCount(std::string_view templatePath) const {
    auto found = m_pools.find(templatePath);
    if (found == m_pools.end()) return 0;
    // Instances destroyed while idle leave dead references in the queue, so those are not counted
    // and the result can be less than the queue's length.
    return static_cast<size_t>(std::count_if(found->second.begin(), found->second.end(),
                                             [](const engine::Ref<ParticleEvent>& idle) { return idle.Get(); }));
}

void EffectPoolManager::PlayParticles(const std::string& templatePath, engine::Vector2 position,
                                      engine::Vector2 direction, float size) {
    // Checked before an instance is taken, so a refused effect neither drains a queue nor
    // instantiates a template.
    if (size <= 0.0f || m_liveCount >= MAX_LIVE_PARTICLES) return;
    ParticleEvent* instance = TakeInstance(templatePath);
    if (!instance) return;
    // Counted after the null check, so a template that fails to load does not use up one of the
    // live places.
    ++m_liveCount;
    // The burst has to be set before `Play`, and on every use, because a reused instance still
    // carries the count of its previous effect.
    instance->ScaleFirstBurst(size);
    engine::Transform& placement = instance->GetTransform();
    placement.SetPosition(position);
    // Turned by half a circle to face back along the direction: (1, 0) gives 0 − 180 = −180
    // degrees and (0, 1) gives 90 − 180 = −90. Effects without a direction pass the zero vector
    // and also get −180.
    placement.SetRotation(DegreesFromXAxis(direction) - 180.0f);
    if (engine::ParticleSystem* system = instance->ParticleSystem.Get()) system->Play();
}

ParticleEvent* EffectPoolManager::TakeInstance(const std::string& templatePath) {
    std::deque<engine::Ref<ParticleEvent>>& queue = m_pools[templatePath];
    // References whose instance has been destroyed are discarded on the way to the first live one.
    // When none is left, a new instance is made.
    while (!queue.empty()) {
        engine::Ref<ParticleEvent> idle = queue.front();
        queue.pop_front();
        if (ParticleEvent* instance = idle.Get()) return instance;
    }
    return MakeInstance(templatePath);
}

ParticleEvent* EffectPoolManager::MakeInstance(const std::string& templatePath) {
    engine::SceneObject* root = engine::Instantiate(templatePath);
    if (!root) return nullptr;
    // Without a cache scene the new object stays where it was instantiated and the effect still
    // plays.
    if (engine::Scene* cache = CacheScene()) engine::SceneManager::Get().MoveObjectToScene(*root, *cache);
    auto* instance = root->GetComponent<ParticleEvent>();
    if (!instance || !instance->ParticleSystem) {
        engine::Log::Error("{}: template '{}' has no particle event with a particle system; nothing shown", Name(),
                           templatePath);
        // The unusable copy is removed, or each further request for this template would leave
        // another object behind.
        engine::Destroy(*root);
        return nullptr;
    }
    // The callback holds a reference, not a bare pointer, so a stop reported after the manager is
    // gone does nothing. The generation is copied at creation and stays the same through all
    // reuses of the instance.
    instance->Init(templatePath, [pool = engine::Ref<EffectPoolManager>(*this),
                                  generation = m_poolGeneration](ParticleEvent& stopped) {
        if (EffectPoolManager* manager = pool.Get()) manager->OnParticleStopped(stopped, generation);
    });
    return instance;
}

void EffectPoolManager::OnParticleStopped(ParticleEvent& instance, uint32_t generation) {
    // Compared with `m_countedFrom`, not with the current generation. With `m_countedFrom` at 3
    // and the pools now at 4, an instance of generation 3 still lowers the count and is then
    // destroyed below; one of generation 2 skips the count.
    if (generation >= m_countedFrom) m_liveCount = std::max(0, m_liveCount - 1);
    if (generation != m_poolGeneration) {
        // Its queue was emptied while it played (a new wave, or the cache going): dropped, not queued again.
        engine::Destroy(instance.GetSceneObject());
        return;
    }
    m_pools[instance.Template()].emplace_back(instance);
}

void EffectPoolManager::PlayHitAnimation(engine::Vector2 position) {
    if (m_hitAnimators.empty()) return;
    engine::Animator* animator = m_hitAnimators[m_nextAnimator].Get();
    // Advances before the null check, so a destroyed animator costs one animation and the next hit
    // moves on to the following one. With 25 animators, index 24 wraps to 0; the empty check above
    // keeps the divisor from being 0.
    m_nextAnimator = (m_nextAnimator + 1) % m_hitAnimators.size();
    if (!animator) return;
    animator->SetTrigger(HIT_TRIGGER);
    engine::Transform& placement = animator->GetTransform();
    placement.SetPosition(position);
    // Each coordinate −1 or 0: a quarter turn, three eighths, a half turn or none, equally likely.
    const engine::Vector2 turn{static_cast<float>(engine::Random::Range(-1, 1)),
                               static_cast<float>(engine::Random::Range(-1, 1))};
    // (−1, 0) gives 180 degrees, (0, −1) gives 90, (−1, −1) gives 135 and (0, 0) gives 0.
    placement.SetRotation(DegreesFromXAxis(turn));
}

// Destroys idle instances. Those still playing are in no queue, so the raised generation is what
// marks them for destruction in `OnParticleStopped`.
void EffectPoolManager::EmptyPools() {
    for (auto& [templatePath, queue] : m_pools) {
        for (const engine::Ref<ParticleEvent>& idle : queue) {
            if (ParticleEvent* instance = idle.Get()) engine::Destroy(instance->GetSceneObject());
        }
    }
    m_pools.clear();
    ++m_poolGeneration;
}

engine::Scene* EffectPoolManager::CacheScene() {
    // The kept scene may have been unloaded since, so it is reused only while loaded; otherwise a
    // new one is requested and remembered.
    if (engine::Scene* scene = m_cacheScene.Get(); scene && scene->IsLoaded()) return scene;
    if (GameManager* match = GameManager::Instance()) {
        engine::Scene& scene = match->CreateCacheScene(CACHE_SCENE);
        m_cacheScene = scene;
        return &scene;
    }
    // Reached for each new instance while there is no match controller, so the flag limits the
    // warning to one per manager.
    if (!m_warnedNoCacheScene) {
        m_warnedNoCacheScene = true;
        engine::Log::Warning("{}: no match controller to make the \"{}\" cache scene; effects stay in the active scene",
                             Name(), CACHE_SCENE);
    }
    return nullptr;
}

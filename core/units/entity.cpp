/*
 * Carries a pooled actor from spawn to the end of its death animation. `Die` only starts the
 * "Death" clip; the event at the clip's end raises `EntityDead` and deactivates the object, and
 * `Init` makes it usable again.
 */
#include "core/units/entity.h"

#include <memory>

#include "core/run/map_mananger.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace {

constexpr std::string_view IDLE_STATE = "idle";
constexpr std::string_view DEATH_STATE = "Death";

}  // namespace

void Entity::Awake() {
    m_body = GetSceneObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    m_animator = GetSceneObject().GetComponentInChildren<engine::Animator>(true);
    if (engine::Animator* animator = m_animator.Get()) {
        animator->AddEventHandler(DEATH_FINISHED_EVENT, *this, &Entity::DeathAniamtionFinished);
    }
}

void Entity::Die(Unit* /*killer*/, engine::Vector2 /*push*/, bool /*cleanUp*/) {
    if (IsDead) return;
    IsDead = true;
    if (engine::Animator* animator = m_animator.Get()) {
        // The clip has to run at normal speed whatever speed was set before, since its end event
        // finishes the death.
        animator->SetSpeed(1.0f);
        animator->Play(DEATH_STATE);
    }
}

void Entity::Init() {
    IsDead = false;
    engine::Vector2 half;
    if (engine::SpriteRenderer* body = m_body.Get(); body && body->GetSprite()) {
        const engine::Texture& texture = body->GetSprite()->GetTexture();
        half = engine::Vector2{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())} * 0.5f;
    }
    if (const MapMananger* map = MapMananger::Instance()) {
        // `CurMapSize` counts from the centre to the edge: with 1000 and a 64-pixel-wide texture,
        // x runs from -968 to 968.
        MinPos = half - map->CurMapSize;
        MaxPos = map->CurMapSize - half;
    } else {
        engine::Log::Warning("{}: no map to keep the entity inside; its bounds stay as they were", Name());
    }
    GetSceneObject().SetActive(true);
    if (engine::Animator* animator = m_animator.Get()) animator->Play(IDLE_STATE);
}

void Entity::DeathAniamtionFinished() {
    // Listeners run first and still find the object active.
    EntityDead.Raise(*this);
    GetSceneObject().SetActive(false);
}

void Entity::AddDeadAction(std::function<void(Entity&)> action, const engine::Object& owner) {
    EntityDead.Add(owner, std::move(action));
}

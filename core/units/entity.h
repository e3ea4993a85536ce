#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"

class Unit;
struct BurningData;
struct UnitStats;

/// Every actor the spawner places in the arena. Pooled: it wakes once, then `Init` runs at every spawn and the
/// death animation's end hands it back.
class Entity : public engine::Component {
public:
    /// The clip event a unit template puts at the end of its "Death" state: it calls `DeathAniamtionFinished`.
    static constexpr std::string_view DEATH_FINISHED_EVENT = "DeathAniamtionFinished";

    /// Finds the body sprite and the animator among the children and handles the death clip's event on it.
    void Awake() override;

    virtual void OnUpdate() {}
    /// The animator left a state that reports back (see `AnimationEvent`).
    virtual void OnAnimationFinished(const std::string& /*stateName*/) {}
    /// Marks the entity dead and plays "Death"; nothing on an entity that is already dead. `cleanUp` is true when
    /// the spawner removes it without a kill.
    virtual void Die(Unit* killer, engine::Vector2 push, bool cleanUp);
    virtual void OnHurt() {}
    virtual void DeactivateBurningSpread() {}
    /// Whether a fire burns on it; only units burn, so a fire in range needs to know no more than this.
    virtual bool IsBurning() const { return false; }
    /// Sets it burning, or merges the record into its fire; nothing on an entity that cannot burn.
    virtual void ApplyBurning(const BurningData& /*record*/) {}
    virtual void OnFixUpdate() {}
    /// Per-spawn reset: alive, kept inside the map, active, playing "idle".
    virtual void Init();

    /// The end of the death animation: tells the dead-listeners, then deactivates the object.
    void DeathAniamtionFinished();
    void AddDeadAction(std::function<void(Entity&)> action, const engine::Object& owner);
    template <class T>
    void AddDeadAction(T& owner, void (T::*handler)(Entity&)) {
        EntityDead.Add(owner, handler);
    }
    template <class T>
    void RemoveDeadAction(T& owner, void (T::*handler)(Entity&)) {
        EntityDead.Remove(owner, handler);
    }

    engine::SpriteRenderer* Body() const { return m_body.Get(); }
    engine::Animator* GetAnimator() const { return m_animator.Get(); }

    bool IsDead = false;
    /// The authored record the entity was spawned from, set by whoever creates it.
    std::shared_ptr<UnitStats> Stats;
    /// The rectangle the position may occupy, computed by `Init` from the map size and the body sprite.
    engine::Vector2 MinPos;
    engine::Vector2 MaxPos;

protected:
    engine::Event<Entity&> EntityDead;
    engine::Ref<engine::SpriteRenderer> m_body;
    engine::Ref<engine::Animator> m_animator;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/effects/burning_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

class Entity;
class HitBox;
class Unit;

/// Everything that flies and hurts on contact. A pooled object with a hit box among its children: it flies in a
/// straight line, is ticked by the projectile pool, and returns itself to the pool when it has hit, flown out of
/// range, been off screen for 2.5 s or lost its owner.
class Projectile : public engine::Component {
public:
    static constexpr float OFFSCREEN_RETURN_DELAY = 2.5f;

    /// Records the object's layer.
    void Awake() override;

    virtual void SetDamage(int damage, float accuracy, float critChance, float critDamage,
                           std::optional<BurningData> burning, bool isHealing);
    virtual void OnUpdate();
    /// Prepares one flight. `templateKey` empty means the pool's default projectile.
    virtual void InitData(engine::Vector2 velocity, engine::Vector2 position, std::string_view templateKey,
                          Entity* owner);
    /// The hit box touched `unit` (subscribed by the kinds that react).
    virtual void OnProjectileHit(Unit& /*unit*/) {}

    /// Ends the flight and returns the projectile to the pool; a second call in the same flight does nothing.
    void SetTobeDisabled();
    void OnEntityDied(Entity& entity);
    void SetFrom(Unit* unit);
    void SetKnockbackVector(engine::Vector2 direction, float amount);
    void SetEffectScale(float scale);
    void SetIgnoredObjects(std::vector<engine::Ref<Unit>> units);
    int GetDamage();
    void DisableHitBox();
    void EnableHitbox();

    /// "Neutral_Projectiles" for a bot's shot while player-versus-player is on, else `ownLayer`.
    static int LayerForSource(const Unit* source, int ownLayer);

    /// The first hit box among the object and its children, cached.
    HitBox* GetHitBox();
    /// The template this object was taken for: its pool key.
    const std::string& TemplateKey() const { return m_templateKey; }
    void SetTemplateKey(std::string key) { m_templateKey = std::move(key); }
    Unit* From() const;
    bool IsBeingDisabled() const { return m_beingDisabled; }

    /// Authored: leaving the screen returns the projectile after 2.5 s.
    bool DestroyOnLeavingScreen = true;
    /// World units a second.
    engine::Vector2 velocity;

protected:
    int m_Layer = 0;

private:
    engine::Routine OffscreenDisableRoutine();

    bool m_beingDisabled = false;
    bool m_offScreen = false;
    engine::Ref<Entity> m_owner;
    engine::Ref<Unit> m_from;
    std::string m_templateKey;
    engine::Ref<HitBox> m_hitBox;
};

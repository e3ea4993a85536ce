#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"

class Unit;

/// Binds a movement or attack behaviour to its unit and to a target, the local player unless one was set.
class Behavior : public engine::Component {
public:
    /// Remembers the unit; with no target set, takes the local player's.
    virtual void Init(Unit& unit);

    Unit* GetUnit() const;
    engine::Transform* Target() const { return m_target.Get(); }
    void SetTarget(engine::Transform* target) { m_target = target; }

protected:
    /// The unit's position; zero before `Init` or once the unit is gone.
    engine::Vector2 UnitPosition() const;
    /// None while there is no target (no local player yet, or it is gone).
    std::optional<engine::Vector2> TargetPosition() const;

    engine::Ref<Unit> m_unit;
    engine::Ref<engine::Transform> m_target;
};

#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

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
    engine::Ref<Unit> m_unit;
    engine::Ref<engine::Transform> m_target;
};

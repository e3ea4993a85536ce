#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {
class Collider2D;
}

class Unit;

/// The units whose colliders are inside a range trigger, each listed once, in the order it first came in, however
/// many of its colliders are inside; a unit leaves the list with its last collider.
class UnitsInRange final {
public:
    /// Notes the collider; its unit when this lists the unit (its first collider inside), else null.
    Unit* Enter(engine::Collider2D& collider);
    /// Forgets the collider; its unit when that was the unit's last collider inside, else null.
    Unit* Exit(engine::Collider2D& collider);
    /// Drops the unit with all its colliders; false when it was not listed.
    bool Forget(const Unit& unit);
    /// Empties the list and hands back the units that are still there.
    std::vector<Unit*> Clear();
    /// The listed unit nearest to `point` (ties: the one listed first) and its distance; null when none.
    Unit* Nearest(engine::Vector2 point, float& distance) const;
    /// The listed units, in the order they came in.
    std::vector<Unit*> Units() const;

private:
    struct Entry {
        engine::Ref<Unit> unit;
        std::vector<engine::Ref<engine::Collider2D>> colliders;
    };

    std::vector<Entry>::iterator Find(const Unit& unit);

    std::vector<Entry> m_entries;
};

/*
 * Counts units in a trigger by way of their colliders. Enter and Exit find the unit above a
 * collider and return it only when its listing changes, which tells the caller when to subscribe
 * and unsubscribe. Entries hold references that can turn null, so readers skip units that are
 * gone.
 */
#include "combat/structures/units_in_range.h"

#include <algorithm>

#include "core/units/find_in_parents.h"
#include "core/units/unit.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"

std::vector<UnitsInRange::Entry>::iterator UnitsInRange::Find(const Unit& unit) {
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry& entry) { return entry.unit.Get() == &unit; });
}

Unit* UnitsInRange::Enter(engine::Collider2D& collider) {
    Unit* unit = FindInParents<Unit>(collider.GetSceneObject());
    if (unit == nullptr) return nullptr;
    auto found = Find(*unit);
    if (found == m_entries.end()) {
        m_entries.push_back(Entry{*unit, {engine::Ref<engine::Collider2D>(collider)}});
        // With two colliders, the first Enter returns the unit and the second null; the first Exit
        // then returns null and the second the unit.
        return unit;
    }
    auto& colliders = found->colliders;
    bool known = std::any_of(colliders.begin(), colliders.end(),
                             [&](const engine::Ref<engine::Collider2D>& c) { return c.Get() == &collider; });
    // A collider reported twice is stored once, as a single Exit removes it.
    if (!known) colliders.emplace_back(collider);
    return nullptr;
}

Unit* UnitsInRange::Exit(engine::Collider2D& collider) {
    Unit* unit = FindInParents<Unit>(collider.GetSceneObject());
    if (unit == nullptr) return nullptr;
    auto found = Find(*unit);
    if (found == m_entries.end()) return nullptr;
    // Colliders destroyed meanwhile have left too.
    std::erase_if(found->colliders,
                  [&](const engine::Ref<engine::Collider2D>& c) { return c.Get() == nullptr || c.Get() == &collider; });
    if (!found->colliders.empty()) return nullptr;
    m_entries.erase(found);
    return unit;
}

bool UnitsInRange::Forget(const Unit& unit) {
    auto found = Find(unit);
    if (found == m_entries.end()) return false;
    m_entries.erase(found);
    return true;
}

std::vector<Unit*> UnitsInRange::Clear() {
    // Copied before the clear, since the caller still has to detach from these units.
    std::vector<Unit*> units = Units();
    m_entries.clear();
    return units;
}

Unit* UnitsInRange::Nearest(engine::Vector2 point, float& distance) const {
    Unit* nearest = nullptr;
    for (const Entry& entry : m_entries) {
        Unit* unit = entry.unit.Get();
        if (unit == nullptr) continue;
        float d = engine::Vector2::Distance(unit->GetTransform().Position(), point);
        // The null test lets the first unit overwrite whatever the caller's distance held. The
        // strict comparison keeps the earlier unit on a tie. With no unit found, distance is left
        // untouched.
        if (nearest == nullptr || d < distance) {
            nearest = unit;
            distance = d;
        }
    }
    return nearest;
}

std::vector<Unit*> UnitsInRange::Units() const {
    std::vector<Unit*> units;
    for (const Entry& entry : m_entries) {
        if (Unit* unit = entry.unit.Get()) units.push_back(unit);
    }
    return units;
}

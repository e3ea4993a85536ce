/*
 * Looks a collider up once and answers later calls from the stored result, even when that result
 * is "none".
 */
#include "combat/hit/cached_collider.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"

engine::Collider2D* CachedCollider::Get(const engine::Component& box) {
    if (!m_looked) {
        // Set whatever the lookup finds, so a missing collider is logged once; one added later is
        // not noticed.
        m_looked = true;
        m_collider = box.GetComponent<engine::Collider2D>();
        if (!m_collider) engine::Log::Error("{}: {} has no collider on its object", box.Name(), box.Type().name);
    }
    return m_collider.Get();
}

void CachedCollider::SetEnabled(const engine::Component& box, bool enabled) {
    if (engine::Collider2D* collider = Get(box)) collider->SetEnabled(enabled);
}

bool CachedCollider::IsDisabled(const engine::Component& box) {
    const engine::Collider2D* collider = Get(box);
    return !collider || !collider->IsEnabled();
}

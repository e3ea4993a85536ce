#pragma once

#include "engine/core/ref.h"

namespace engine {
class Collider2D;
class Component;
}  // namespace engine

/// Internal to the hit and hurt boxes: their trigger collider, looked up on the box's object on first use and kept.
/// A box without one is logged once and reads as switched off.
class CachedCollider final {
public:
    engine::Collider2D* Get(const engine::Component& box);
    /// Switches the collider on or off; logged when there is none.
    void SetEnabled(const engine::Component& box, bool enabled);
    bool IsDisabled(const engine::Component& box);

private:
    engine::Ref<engine::Collider2D> m_collider;
    bool m_looked = false;
};

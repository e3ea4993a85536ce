#pragma once

#include "core/run/drop_type.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

/// A pickup lying in the arena: materials, food or a box. For now it knows its kind and what attracts it, and
/// collecting it only takes it out of the arena.
class PickupBase : public engine::Component {
public:
    /// Collects the pickup.
    virtual void Pickup();

    DropType PickupType = DropType::Gold;
    /// What the pickup flies to; none lets it rest.
    engine::Ref<engine::Transform> AttractedBy;
};

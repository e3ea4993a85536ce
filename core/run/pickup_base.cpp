#include "core/run/pickup_base.h"

#include "engine/core/scene_object.h"

void PickupBase::Pickup() {
    GetSceneObject().SetActive(false);
}

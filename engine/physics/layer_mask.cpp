/*
 * Forwards name lookups and edits to the layer table of the current physics world, fetched anew on
 * each call, and combines named layers into a bit mask.
 */
#include "engine/physics/layer_mask.h"

#include "engine/core/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    int layer = Physics2D::World().Layers().IndexOf(name);
    if (layer < 0) Log::Warning("LayerMask: no physics layer is named '{}'", name);
    return layer;
}

std::string LayerMask::LayerToName(int layer) {
    return Physics2D::World().Layers().Name(layer);
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    return Physics2D::World().Layers().SetName(layer, name);
}

uint32_t LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
    uint32_t mask = NOTHING;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Layers 0 and 5 give 1 | 32 = 33; -1 must be skipped, as it is no valid shift.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine

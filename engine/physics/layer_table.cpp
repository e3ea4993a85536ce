/*
 * Stores layer names and one row of collision bits per layer. Names stay unique apart from the
 * empty one, and a collision setting is written to both layers' rows so the table stays symmetric.
 */
#include "engine/physics/layer_table.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// Name returns a reference, so the empty result needs an object that outlives the call.
const std::string NO_NAME;

}  // namespace

LayerTable::LayerTable() {
    m_collides.fill(0xFFFFFFFFu);
    // The layers every project starts with; the game names the rest from its content.
    m_names[0] = "Default";
    m_names[1] = "TransparentFX";
    m_names[2] = "Ignore Raycast";
    m_names[4] = "Water";
    m_names[5] = "UI";
}

const std::string& LayerTable::Name(int layer) const {
    return IsValid(layer) ? m_names[static_cast<size_t>(layer)] : NO_NAME;
}

int LayerTable::IndexOf(std::string_view name) const {
    // Unnamed layers hold empty strings and would match. Returning -1 also lets SetName clear
    // several layers without a clash.
    if (name.empty()) return -1;
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

bool LayerTable::SetName(int layer, std::string_view name) {
    if (!IsValid(layer)) {
        Log::Error("Physics layers: layer {} is out of range 0..{}", layer, LAYER_COUNT - 1);
        return false;
    }
    int taken = IndexOf(name);
    // Giving a layer the name it already has is allowed.
    if (taken >= 0 && taken != layer) {
        Log::Error("Physics layers: the name '{}' already names layer {}", name, taken);
        return false;
    }
    m_names[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

bool LayerTable::SetCollides(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) {
        Log::Error("Physics layers: no collision setting for layers {} and {}, out of range 0..{}", a, b,
                   LAYER_COUNT - 1);
        return false;
    }
    // Turning off 4 and 5 clears bit 5 (mask 32) in row 4 and bit 4 (mask 16) in row 5.
    auto set = [collide](uint32_t& row, int bit) {
        uint32_t mask = 1u << bit;
        row = collide ? (row | mask) : (row & ~mask);
    };
    set(m_collides[static_cast<size_t>(a)], b);
    set(m_collides[static_cast<size_t>(b)], a);
    return true;
}

}  // namespace engine

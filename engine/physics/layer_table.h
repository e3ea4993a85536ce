#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The 32 named physics layers of one physics world and which pairs of them collide (the collision matrix).
/// A fresh table names the engine's built-in layers and lets every pair collide.
class LayerTable final {
public:
    static constexpr int LAYER_COUNT = 32;

    LayerTable();

    static bool IsValid(int layer) { return layer >= 0 && layer < LAYER_COUNT; }

    /// The layer's name; empty when unnamed or out of range.
    const std::string& Name(int layer) const;
    /// The layer named `name`, or -1.
    int IndexOf(std::string_view name) const;
    /// Names a layer; an empty name clears it. Logs and refuses an index out of range or a name already taken.
    bool SetName(int layer, std::string_view name);

    bool Collides(int a, int b) const { return ((m_collides[Index(a)] >> Index(b)) & 1u) != 0; }
    /// Sets both cells of the symmetric pair; out-of-range layers are logged and ignored.
    bool SetCollides(int a, int b, bool collide);

private:
    static size_t Index(int layer) { return static_cast<size_t>(IsValid(layer) ? layer : 0); }

    std::array<std::string, LAYER_COUNT> m_names;
    std::array<uint32_t, LAYER_COUNT> m_collides;  // bit b of row a: layers a and b collide
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Layer names and layer masks of the current engine's physics world. A mask has bit n set for layer n.
class LayerMask final {
public:
    static constexpr uint32_t EVERYTHING = 0xFFFFFFFFu;
    static constexpr uint32_t NOTHING = 0u;

    /// The layer named `name`, or -1 (logged) when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of `layer`; empty when unnamed or out of range.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; an unknown name is logged and adds nothing.
    template <class... Names>
    static uint32_t GetMask(const Names&... names) {
        return MaskOf({std::string_view(names)...});
    }
    /// Names a layer of the authored layer table; an empty name clears it. Logs and refuses a bad index or a
    /// name that another layer already has.
    static bool SetLayerName(int layer, std::string_view name);

private:
    static uint32_t MaskOf(std::initializer_list<std::string_view> names);
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named sorting layers, back to front. A renderer names its layer; within a layer its order decides.
class SortingLayers final {
public:
    /// The layers a fresh process knows, back to front.
    static std::vector<std::string> DefaultNames() {
        return {"Background", "Ground", "Ornament",   "Default", "Pickup",
                "Unit",       "Weapon", "Projectile", "Effect",  "Overlay"};
    }
    /// Replaces the list; renderers keep the place they had.
    static void Define(std::vector<std::string> names);
    /// The layer's place in the list (its drawing rank), or none for an unknown name.
    static std::optional<int> ValueOf(std::string_view name);
    /// The name at that place, or "Default" when there is none.
    static std::string NameOf(int value);

private:
    static std::vector<std::string>& Names();
};

}  // namespace engine

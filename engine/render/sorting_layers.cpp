/*
 * Keeps one process-wide list of layer names in which position is rank, so replacing the list
 * changes the answers of both lookups at once.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace engine {

std::vector<std::string>& SortingLayers::Names() {
    static std::vector<std::string> names = DefaultNames();
    return names;
}

void SortingLayers::Define(std::vector<std::string> names) {
    Names() = std::move(names);
}

std::optional<int> SortingLayers::ValueOf(std::string_view name) {
    const std::vector<std::string>& names = Names();
    // The first match wins for a repeated name; in the default list "Ground" gives 1.
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

std::string SortingLayers::NameOf(int value) {
    const std::vector<std::string>& names = Names();
    if (value < 0 || static_cast<size_t>(value) >= names.size()) return "Default";
    return names[static_cast<size_t>(value)];
}

}  // namespace engine

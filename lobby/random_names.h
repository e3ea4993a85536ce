#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/run/random_names_port.h"

/// The nickname table bots are named from, served to the run model through its names port.
class RandomNames final : public RandomNamesPort {
public:
    /// Our own short list until the generated table arrives; never empty.
    static constexpr std::array<std::string_view, 16> NAMES{
        "Moth",       "Gravelhand", "Pip",   "Saltbone", "Wren", "Cinderjack", "Tallow", "Hollis",
        "Marrowkite", "Bramble",    "Quill", "Ashling",  "Dusk", "Fenwick",    "Rook",   "Ember Sue",
    };

    /// Installs the table as the run model's source of nicknames, for the whole process.
    static void Install();

    /// A uniform draw from `NAMES`.
    std::string GetRandomName() override;
};

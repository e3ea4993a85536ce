#pragma once

#include <vector>

#include "tools/sound_generator/sound_entry.h"

/// The descriptions of the game's sound effects: hits, pickups, interface, shop and run events.
class EffectSounds final {
public:
    static std::vector<SoundEntry> All();
};

#pragma once

#include <string>

/// One piece of a character's look: a sprite worn in a named slot while its card is applied.
struct AppearanceData {
    /// The character card it belongs to.
    int CardNumber = 0;
    std::string SpritePath;
    /// Name of the sprite slot it is drawn in.
    std::string Position;
    /// Which appearance wins a slot that several want.
    int DisplayPriority = 0;
    /// Drawing order within the unit.
    int Depth = 0;
    std::string Remarks;

    /// Forgets the kept sprite. Sprites are resolved by path and not kept yet, so there is nothing to forget.
    void ReleaseCachedAssets() {}
};

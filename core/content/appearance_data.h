#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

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

    /// The sprite at `SpritePath`, loaded on first use and kept; null (logged) when it is missing.
    const std::shared_ptr<const engine::Sprite>& Sprite() const;
    /// Forgets the kept sprite; the next use loads it again.
    void ReleaseCachedAssets() { m_sprite = nullptr; }

private:
    mutable std::shared_ptr<const engine::Sprite> m_sprite;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/structures/structure.h"
#include "engine/core/ref.h"

namespace engine {
class Collider2D;
class Sprite;
}  // namespace engine

class OnTriggerEvent;

/// A mine on the ground: pressed when something steps on it, exploding (and gone) when the first thing steps
/// off.
class LandMine final : public Structure {
public:
    /// Finds its trigger relay: entering presses, leaving explodes.
    void Awake() override;
    /// The entity's reset, and the mine shows itself unpressed again.
    void Init() override;

    bool IsPressed() const;

    // Authored.
    std::shared_ptr<const engine::Sprite> PressedSprite;
    std::vector<std::string> PressedSounds;
    /// Size of the explosion, before the player's "explosion_size".
    float ExplosionAreaFactor = 1.5f;

private:
    void Press(engine::Collider2D& other);
    void Explode(engine::Collider2D& other);

    std::shared_ptr<const engine::Sprite> m_unpressedSprite;
    engine::Ref<OnTriggerEvent> m_trigger;
};

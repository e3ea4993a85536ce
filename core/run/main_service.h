#pragma once

#include <vector>

#include "core/framework/behaviour_base.h"
#include "core/run/ui_joystick.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

class PickupBase;

/// The run service: wave entry and end, kills, loot and pickups. It holds the two on-screen sticks the player and
/// its weapons read.
class MainService final : public BehaviourBase {
public:
    /// The scene's service, looked up by type on first use and again once the kept one is gone.
    static MainService* Instance();

    /// Prepares the wave: its cache scenes for pickups and its flags.
    void OnWaveEnter();
    /// A food pickup at `position`; the garden grows them.
    void OnStructureWantedToSpawnFruit(engine::Vector2 position);

    engine::Ref<PlayerUIInput::UIJoystick> UIMoveJoystick;
    engine::Ref<PlayerUIInput::UIJoystick> UIRotationJoystick;
    /// Pickups lying on the ground: materials, and food and boxes.
    std::vector<engine::Ref<PickupBase>> ActiveMaterials;
    std::vector<engine::Ref<PickupBase>> ActiveConsumables;

private:
    static inline engine::Ref<MainService> s_instance;
};

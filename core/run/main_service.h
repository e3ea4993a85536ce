#pragma once

#include "core/framework/behaviour_base.h"
#include "core/run/ui_joystick.h"
#include "engine/core/ref.h"

/// The run service: wave entry and end, kills, loot and pickups. For now it holds the two on-screen sticks the
/// player and its weapons read; the run itself comes with the waves.
class MainService final : public BehaviourBase {
public:
    /// The scene's service, looked up by type on first use and again once the kept one is gone.
    static MainService* Instance();

    engine::Ref<PlayerUIInput::UIJoystick> UIMoveJoystick;
    engine::Ref<PlayerUIInput::UIJoystick> UIRotationJoystick;

private:
    static inline engine::Ref<MainService> s_instance;
};

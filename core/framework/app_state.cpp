/*
 * Keeps one app state, built on first use and overwritten in place by a reset, and derives the two
 * Live flags from the chosen mode.
 */
#include "core/framework/app_state.h"

#include "core/framework/aim_joystick_port.h"
#include "core/framework/port.h"

AppState& AppState::Instance() {
    static AppState state;
    return state;
}

bool AppState::IsAimJoystickActive() const {
    return UseAimJoystick && Port<AimJoystickPort>::Get().AimInput() != engine::Vector2::Zero();
}

void AppState::Reset() {
    // Assigns over the same object, so held references stay valid; IsPortrait also drops to false
    // until it is set again.
    Instance() = AppState{};
}

void AppState::ChooseMode(PlayMode mode) {
    Mode = mode;
    UseAimJoystick = mode == PlayMode::Live;
    PvpEnabled = mode == PlayMode::Live;
}

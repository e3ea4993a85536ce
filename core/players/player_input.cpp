/*
 * Looks the joystick up through the run service on each call, so no pointer to it outlives the
 * call.
 */
#include "core/players/player_input.h"

#include "core/run/main_service.h"
#include "core/run/ui_joystick.h"

engine::Vector2 PlayerInput::GetMovement() {
    const MainService* service = MainService::Instance();
    const PlayerUIInput::UIJoystick* joystick = service ? service->UIMoveJoystick.Get() : nullptr;
    return joystick ? joystick->MoveInput.Normalized() : engine::Vector2::Zero();
}

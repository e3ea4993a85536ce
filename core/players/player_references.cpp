#include "core/players/player_references.h"

#include "core/players/first_player_controller.h"

void PlayerReferences::OnUpdate() {
    if (FirstPlayerController* player = FirstPlayer.Get()) player->OnUpdate();
}

void PlayerReferences::OnFixedUpdate() {
    if (FirstPlayerController* player = FirstPlayer.Get()) player->OnFixUpdate();
}

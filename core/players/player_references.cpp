/*
 * Passes frame and fixed ticks on to the referenced controller, looked up anew each time, and
 * drops them silently while the reference is empty.
 */
#include "core/players/player_references.h"

#include "core/players/first_player_controller.h"
#include "core/run/game_manager.h"

void PlayerReferences::OnUpdate() {
    if (FirstPlayerController* player = FirstPlayer.Get()) player->OnUpdate();
}

void PlayerReferences::OnFixedUpdate() {
    if (FirstPlayerController* player = FirstPlayer.Get()) player->OnFixUpdate();
}

void PlayerReferences::OnSlowUpdate() {
    if (GameManager::MatchState() == MatchState::Playing) BehaviourBase::OnSlowUpdate();
}

/*
 * Gives the player manager a child object of its own, then installs the nickname table and the
 * game data roster.
 */
#include "scenes/startup/process_owners.h"

#include "core/content/game_data_roster.h"
#include "core/run/player_manager.h"
#include "engine/core/scene_object.h"
#include "lobby/random_names.h"

void ProcessOwners::Create(engine::SceneObject& kept) {
    kept.CreateChild("PlayerManager").AddComponent<PlayerManager>();
    RandomNames::Install();
    GameDataRoster::Install();
}

#include "core/players/player_references.h"

#include "core/units/entity.h"
#include "engine/core/object.h"

namespace {

/// The local controller through the entity it is; its own class comes with the local player.
Entity* Controller(const engine::Ref<FirstPlayerController>& player) {
    return dynamic_cast<Entity*>(engine::Object::Resolve(player.GetObjectId()));
}

}  // namespace

void PlayerReferences::OnUpdate() {
    if (Entity* player = Controller(FirstPlayer)) player->OnUpdate();
}

void PlayerReferences::OnFixedUpdate() {
    if (Entity* player = Controller(FirstPlayer)) player->OnFixUpdate();
}

void PlayerReferences::OnSlowUpdate() {}

#include "combat/enemies/behavior.h"

#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/units/unit.h"
#include "engine/core/transform.h"

void Behavior::Init(Unit& unit) {
    m_unit = unit;
    if (m_target.Get() != nullptr) return;
    if (GameManager* match = GameManager::Instance()) {
        if (PlayerReferences* player = match->LocalPlayerReferences.Get()) m_target = player->GetTransform();
    }
}

Unit* Behavior::GetUnit() const {
    return m_unit.Get();
}

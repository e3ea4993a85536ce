/*
 * Ties a behaviour to its unit and its target, and gives fallbacks while either is absent.
 */
#include "combat/enemies/behavior.h"

#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/units/unit.h"
#include "engine/core/transform.h"

void Behavior::Init(Unit& unit) {
    m_unit = unit;
    // A target set beforehand or kept from an earlier `Init` wins; the local player is looked up
    // only when there is none or it is gone.
    if (m_target.Get() != nullptr) return;
    if (GameManager* match = GameManager::Instance()) {
        if (PlayerReferences* player = match->LocalPlayerReferences.Get()) m_target = player->GetTransform();
    }
}

Unit* Behavior::GetUnit() const {
    return m_unit.Get();
}

engine::Vector2 Behavior::UnitPosition() const {
    const Unit* unit = m_unit.Get();
    return unit ? unit->GetTransform().Position() : engine::Vector2::Zero();
}

std::optional<engine::Vector2> Behavior::TargetPosition() const {
    const engine::Transform* target = m_target.Get();
    if (!target) return std::nullopt;
    return target->Position();
}

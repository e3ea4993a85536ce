#pragma once

#include "combat/enemies/attack_behavior.h"
#include "combat/enemies/follow_player_movement_behavior.h"
#include "engine/core/scene_object.h"
#include "scenes/game_level/enemy_description.h"

/// A movement behaviour with its authored defaults.
template <class Movement>
BehaviourPart Move() {
    return [](engine::SceneObject& behaviours) { behaviours.AddComponent<Movement>(); };
}

/// The attack of an enemy that hurts by touch only.
inline BehaviourPart NoAttack() {
    return [](engine::SceneObject& behaviours) { behaviours.AddComponent<AttackBehavior>(); };
}

/// An enemy of class `Controller` that walks straight at the player and hurts by touch.
template <class Controller>
EnemyDescription<Controller> Walker(const char* sprite, float radius) {
    EnemyDescription<Controller> description;
    description.sprite = sprite;
    description.bodyRadius = radius;
    description.movement = Move<FollowPlayerMovementBehavior>();
    description.attack = NoAttack();
    return description;
}

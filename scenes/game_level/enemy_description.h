#pragma once

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

/// Adds and configures one behaviour component on the object an enemy description hands over ("Behaviours").
using BehaviourPart = std::function<void(engine::SceneObject& behaviours)>;

/// What sets one enemy template apart from the common enemy object: its look, its size and its behaviours.
struct EnemyBody {
    /// Shape name under "shapes/", e.g. "monster_chaser".
    std::string sprite;
    /// Radius of the solid body and the hurt box, in pixels; the contact hit box is a little smaller.
    float bodyRadius = 26.0f;
    /// The movement and the attack behaviour; none adds nothing.
    BehaviourPart movement;
    BehaviourPart attack;
    /// The trigger "Shoot" leads into the long wind-up "Shoot_Long" (chargers) rather than "Shoot".
    bool longWindUp = false;
    /// A contact hit box that hurts players on touch.
    bool contactDamage = true;
};

/// An enemy template: the common body plus a last touch on the controller of class `Controller`, given the root
/// (for extra children such as rotating arms) once everything else is built.
template <class Controller>
struct EnemyDescription : EnemyBody {
    std::function<void(engine::SceneObject& root, Controller& controller)> configure;
};

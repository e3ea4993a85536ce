#pragma once

#include <string_view>

namespace engine {
class CircleCollider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

/// The small pieces every authored object of the run is made of.
class TemplateParts final {
public:
    /// A sprite renderer showing `sprite` (none when empty) on the sorting layer.
    static engine::SpriteRenderer& Sprite(engine::SceneObject& object, std::string_view sprite,
                                          std::string_view sortingLayer);
    /// A circle trigger, the object moved to the physics layer.
    static engine::CircleCollider2D& Trigger(engine::SceneObject& object, float radius, const char* physicsLayer);
};

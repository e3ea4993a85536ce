#pragma once

#include <string_view>

#include "engine/core/vector2.h"

namespace engine {
class CircleCollider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

class UIProgressBar;

/// The small pieces every authored object of the run is made of.
class TemplateParts final {
public:
    /// The child of a unit holding its life bar's canvas.
    static constexpr const char* LIFE_BAR_CANVAS = "LifeBarCanvas";

    /// A sprite renderer showing `sprite` (none when empty) on the sorting layer.
    static engine::SpriteRenderer& Sprite(engine::SceneObject& object, std::string_view sprite,
                                          std::string_view sortingLayer);
    /// A circle trigger, the object moved to the physics layer.
    static engine::CircleCollider2D& Trigger(engine::SceneObject& object, float radius, const char* physicsLayer);
    /// A life bar of `size` on the reference screen that follows `root`, `offset` away from its centre.
    static UIProgressBar& LifeBar(engine::SceneObject& root, engine::Vector2 offset, engine::Vector2 size);
};

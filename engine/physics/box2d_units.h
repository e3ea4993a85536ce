#pragma once

#include "engine/core/vector2.h"

struct b2Vec2;

namespace engine {

// Conversions between the engine's pixels and degrees and Box2D's metres and radians
// (Physics2D::PIXELS_PER_METRE). Internal to engine/physics: only its .cpp files see Box2D.
b2Vec2 ToMetres(Vector2 pixels);
Vector2 ToPixels(const b2Vec2& metres);
float ToMetres(float pixels);
float ToPixels(float metres);
float ToRadians(float degrees);
float ToDegrees(float radians);

}  // namespace engine

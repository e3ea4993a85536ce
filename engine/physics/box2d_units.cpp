/*
 * Scales lengths by one shared pixels-per-metre factor and angles by pi over 180, with an inverse
 * for each, so a value sent to Box2D and back returns unchanged apart from float rounding.
 */
#include "engine/physics/box2d_units.h"

#include <numbers>

#include <box2d/box2d.h>

#include "engine/physics/physics_2d.h"

namespace engine {

b2Vec2 ToMetres(Vector2 pixels) {
    return {ToMetres(pixels.x), ToMetres(pixels.y)};
}

Vector2 ToPixels(const b2Vec2& metres) {
    return {ToPixels(metres.x), ToPixels(metres.y)};
}

float ToMetres(float pixels) {
    return pixels / Physics2D::PIXELS_PER_METRE;
}

float ToPixels(float metres) {
    return metres * Physics2D::PIXELS_PER_METRE;
}

float ToRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

float ToDegrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace engine

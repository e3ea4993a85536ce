#pragma once

#include <cmath>

namespace engine {

/// Degrees in a radian, as the game's spreads and turn rates (radians) meet its angles (degrees).
inline constexpr float DEGREES_PER_RADIAN = 57.29578f;

/// `degrees` as the same direction in (−180, 180].
inline float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped <= -180.0f) wrapped += 360.0f;
    return wrapped;
}

/// A 2D vector in world units (pixels) or view coordinates.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// The unit vector in this direction; the zero vector stays zero.
    Vector2 Normalized() const {
        float length = Magnitude();
        return length > 1e-6f ? Vector2{x / length, y / length} : Zero();
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Degrees from `from` to `to`, counter-clockwise positive, in (−180, 180]; 0 when either is zero.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float cross = from.x * to.y - from.y * to.x;
        float angle = std::atan2(cross, Dot(from, to)) * DEGREES_PER_RADIAN;
        return angle <= -180.0f ? 180.0f : angle;
    }
    /// The unit vector `degrees` counter-clockwise from +x.
    static Vector2 FromAngle(float degrees) {
        const float radians = degrees / DEGREES_PER_RADIAN;
        return {std::cos(radians), std::sin(radians)};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "engine/core/vector2.h"

namespace engine {

/// The random service. Override it to script draws in tests.
class RandomService {
public:
    explicit RandomService(uint32_t seed = 5489u) : m_engine(seed) {}
    virtual ~RandomService() = default;

    void Seed(uint32_t seed) { m_engine.seed(seed); }
    /// Uniform integer in [min, max); `min` when max <= min.
    virtual int Range(int min, int max);
    /// Uniform float in [min, max], both ends included.
    virtual float Range(float min, float max);
    /// Uniform float in [0, 1], both ends included.
    virtual float Value();
    /// A uniform point inside the unit circle.
    virtual Vector2 InsideUnitCircle();

private:
    std::mt19937 m_engine;
};

/// Shorthands for the running engine's random service.
class Random final {
public:
    static RandomService& Service();
    static int Range(int min, int max) { return Service().Range(min, max); }
    static float Range(float min, float max) { return Service().Range(min, max); }
    static float Value() { return Service().Value(); }
    /// A chance test: succeeds when a draw in [0, 1] is below `chance`.
    static bool Chance(float chance) { return Service().Value() < chance; }
    static Vector2 InsideUnitCircle() { return Service().InsideUnitCircle(); }
};

}  // namespace engine

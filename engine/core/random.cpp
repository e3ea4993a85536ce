/*
 * Turns raw engine output into ranges; the float Range and InsideUnitCircle build on the virtual
 * Value, so overriding it steers both.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"

namespace engine {
namespace {
constexpr uint32_t FLOAT_STEPS = 1u << 24;
}

int RandomService::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> draw(min, max - 1);
    return draw(m_engine);
}

float RandomService::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomService::Value() {
    // 2^24 + 1 evenly spaced steps, so 0 and 1 can both come up.
    std::uniform_int_distribution<uint32_t> draw(0, FLOAT_STEPS);
    return static_cast<float>(draw(m_engine)) / static_cast<float>(FLOAT_STEPS);
}

Vector2 RandomService::InsideUnitCircle() {
    float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Area grows with the square of the radius, so the root keeps points from crowding the centre:
    // a draw of 0.25 gives radius 0.5.
    float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

RandomService& Random::Service() {
    return Engine::Current().GetRandom();
}

}  // namespace engine

/*
 * Implements the non-template helpers: text parsing, rounding, ray-blocked movement, sprite
 * loading, random map points and range tests. The functions keep no state of their own. The
 * shorter overloads of the random-point helpers fetch the map's half-extents from MapSizePort and
 * pass them to the longer ones, which do the arithmetic. Bad input is mostly logged and replaced
 * by a fallback, but ParseInt throws.
 */
#include "core/framework/game_utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/framework/map_size_port.h"
#include "core/framework/port.h"
#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // casts keep negative char values out of std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The square's centre range on one axis; when it is inverted the square cannot fit, so use its middle.
float ClampCentre(float centre, float low, float high) {
    // std::clamp is undefined when low exceeds high. With half-extent 100, size 180 and margin 20
    // the limits are 10 and -10, so the centre becomes 0.
    if (low > high) return (low + high) * 0.5f;
    return std::clamp(centre, low, high);
}

}  // namespace

float GameUtils::ParseFloat(std::string_view text, float fallback) {
    if (text.empty()) return fallback;
    float value = fallback;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "1.5x". Leading spaces and a plus sign fail as well.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("'{}' is not a number", text);
        return fallback;
    }
    return value;
}

bool GameUtils::ParseBool(std::string_view text) {
    if (text.empty()) return false;
    if (EqualsIgnoringCase(text, "true")) return true;
    if (!EqualsIgnoringCase(text, "false")) engine::Log::Error("'{}' is neither true nor false", text);
    return false;
}

int GameUtils::ParseInt(std::string_view text, int fallback) {
    if (text.empty()) return fallback;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Unlike ParseFloat, malformed text does not yield the fallback. A number too large for int,
    // such as 3000000000, also arrives here as an error and throws.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("{}", text);
        throw std::invalid_argument("not a whole number: " + std::string(text));
    }
    return value;
}

int GameUtils::ToInt(float value) {
    // Tested first because NaN fails both range comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(value)) {
        engine::Log::Error("GameUtils.ToInt: NaN has no integer value");
        return 0;
    }
    // nearbyint rounds in the default mode: to nearest, halves to even.
    double rounded = std::nearbyint(static_cast<double>(value));
    // The limits are compared as double, which holds both exactly; as float the upper one would
    // round up to 2147483648 and let that value through to the cast.
    constexpr double LOW = std::numeric_limits<int>::min();
    constexpr double HIGH = std::numeric_limits<int>::max();
    if (rounded < LOW || rounded > HIGH) {
        engine::Log::Error("GameUtils.ToInt: {} is beyond the 32-bit range", value);
        return rounded < LOW ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(rounded);
}

void GameUtils::BlockMovementByRaycast(engine::Vector2& movement, engine::Vector2 origin, float distance,
                                       uint32_t layerMask, std::span<const engine::Ref<engine::Collider2D>> ignored) {
    std::vector<engine::RaycastHit2D> hits;
    auto blocked = [&](engine::Vector2 direction) {
        // No movement on this axis: nothing to block, and a ray needs a direction.
        if (direction == engine::Vector2::Zero()) return false;
        engine::Physics2D::RaycastAll(origin, direction, distance, hits, layerMask, engine::QueryTriggers::IGNORE);
        return std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit2D& hit) {
            return std::find(ignored.begin(), ignored.end(), hit.collider) == ignored.end();
        });
    };
    // The axes are tested separately, so a diagonal move slides along a wall: (3, 4) with an
    // obstacle only above becomes (3, 0). The ray's length is distance, whatever the size of the
    // movement.
    if (blocked({0.0f, movement.y})) movement.y = 0.0f;
    if (blocked({movement.x, 0.0f})) movement.x = 0.0f;
}

std::shared_ptr<const engine::Sprite> GameUtils::LoadSprite(std::string_view path, std::string_view owner) {
    std::shared_ptr<const engine::Sprite> sprite = engine::SpriteLibrary::Load(path);
    if (!sprite) engine::Log::Error("{}图片没有Load成功!!!，请检查路径：{}", owner, path);
    return sprite;
}

bool GameUtils::IsOffScreen(engine::Vector2 position) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vector2 view = camera->WorldToViewportPoint(position);
    // Viewport coordinates run from 0 to 1 across the view, so a point exactly on the border
    // counts as on screen.
    return view.x < 0.0f || view.x > 1.0f || view.y < 0.0f || view.y > 1.0f;
}

engine::Vector2 GameUtils::RandomMapPosition(int margin) {
    return RandomMapPosition(margin, Port<MapSizePort>::Get().CurrentMapSize());
}

engine::Vector2 GameUtils::RandomMapPosition(int margin, engine::Vector2 halfExtents) {
    auto axis = [margin](float extent) {
        float m = static_cast<float>(margin);
        // With extent 100 and margin 20 the range is -80 to 80. With margin 70 it would be -30 to
        // 30, so the second term widens it to -51 to 51. A zero extent still gives -1 to 1.
        float low = std::min(m - extent, -1.0f - extent / 2.0f);
        float high = std::max(extent - m, extent / 2.0f + 1.0f);
        return engine::Random::Range(low, high);
    };
    float x = axis(halfExtents.x);
    float y = axis(halfExtents.y);
    return {x, y};
}

engine::Vector2 GameUtils::RandomPositionNear(engine::Vector2 centre, float size, int margin) {
    return RandomPositionNear(centre, size, margin, Port<MapSizePort>::Get().CurrentMapSize());
}

engine::Vector2 GameUtils::RandomPositionNear(engine::Vector2 centre, float size, int margin,
                                              engine::Vector2 halfExtents) {
    float h = size / 2.0f;
    float m = static_cast<float>(margin);
    // With half-extent 100, size 40 and margin 10 the centre may lie from -70 to 70. A centre at
    // 95 moves to 70, and x is drawn between 50 and 90.
    float cx = ClampCentre(centre.x, h + m - halfExtents.x, halfExtents.x - m - h);
    float cy = ClampCentre(centre.y, h + m - halfExtents.y, halfExtents.y - m - h);
    float x = engine::Random::Range(cx - h, cx + h);
    float y = engine::Random::Range(cy - h, cy + h);
    return {x, y};
}

bool GameUtils::IsWithinDistance(engine::Vector2 a, engine::Vector2 b, float distance) {
    return engine::Vector2::Distance(a, b) <= distance;
}

bool GameUtils::InRange(float value, int min, int max, bool inclusive) {
    float low = static_cast<float>(min);
    float high = static_cast<float>(max);
    return inclusive ? low <= value && value <= high : low < value && value < high;
}

bool GameUtils::IsFacingRight(float angle) {
    // The angle is not wrapped, so it has to come in within -180 to 180: -10 gives true but 350
    // gives false. Straight up and straight down give false.
    return -90.0f < angle && angle < 90.0f;
}

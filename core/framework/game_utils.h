#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {
class Collider2D;
class Sprite;
}  // namespace engine

/// Names of an enumeration's members for `GameUtils::ParseEnum`; specialise with
/// `static constexpr std::array<std::pair<std::string_view, E>, N> members`.
template <class E>
struct EnumNames;

/// Small class-wide helpers used all over the game: typed lookup in string-keyed tables, random choice,
/// parsing, rounding, map positions and range tests.
class GameUtils final {
public:
    /// The value under `key` as a T. A missing key logs "{key}:不存在" and yields T's default; a value of
    /// another kind is logged as an error and yields the default too.
    template <class T, class Table>
    static T GetValue(const Table& table, std::string_view key);

    /// A uniformly random element; an empty list is logged and yields T's default.
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        return RandomArrayElement(std::span<const T>(list));
    }
    template <class T>
    static T RandomArrayElement(std::span<const T> array);

    /// The member named by `text`; none (logged) when no member has that name.
    template <class E>
    static std::optional<E> ParseEnum(std::string_view text);
    /// The name of `value`'s member; empty when the table names none.
    template <class E>
    static std::string_view EnumName(E value);

    static float ParseFloat(std::string_view text, float fallback);
    /// False when empty; "true"/"false" in any letter case; anything else is logged and reads false.
    static bool ParseBool(std::string_view text);
    /// `fallback` when empty; a text that is not a whole number is logged and thrown as std::invalid_argument.
    static int ParseInt(std::string_view text, int fallback);
    /// Rounds to the nearest integer, halves to the even neighbour. A value beyond the 32-bit range (or NaN) is
    /// logged and clamped into it (NaN gives 0).
    static int ToInt(float value);
    /// Zeroes the vertical part of `movement` when a ray of `distance` pixels from `origin` along it meets a solid
    /// collider on a layer of `layerMask` that is not in `ignored`; then does the same with the horizontal part.
    static void BlockMovementByRaycast(engine::Vector2& movement, engine::Vector2 origin, float distance,
                                       uint32_t layerMask,
                                       std::span<const engine::Ref<engine::Collider2D>> ignored = {});

    /// The sprite at the resources path; none (logged with `owner`) when there is none.
    static std::shared_ptr<const engine::Sprite> LoadSprite(std::string_view path, std::string_view owner);
    /// Whether the world position lies outside the main camera's view on either axis; false without a camera.
    static bool IsOffScreen(engine::Vector2 position);

    /// A random point that keeps `margin` from the edge of the map (`MapSizePort`), though the range
    /// never shrinks below ±(half the extent + 1).
    static engine::Vector2 RandomMapPosition(int margin);
    static engine::Vector2 RandomMapPosition(int margin, engine::Vector2 halfExtents);
    /// A random point in the square of side `size` around `centre`, the square first moved inside the map by
    /// `margin`. When the square cannot fit, the centre sits in the middle of the map on that axis.
    static engine::Vector2 RandomPositionNear(engine::Vector2 centre, float size, int margin);
    static engine::Vector2 RandomPositionNear(engine::Vector2 centre, float size, int margin,
                                              engine::Vector2 halfExtents);

    static bool IsWithinDistance(engine::Vector2 a, engine::Vector2 b, float distance);
    static bool InRange(float value, int min, int max, bool inclusive);
    /// Whether a direction of `angle` degrees points right: −90 < angle < 90.
    static bool IsFacingRight(float angle);
};

template <class T, class Table>
T GameUtils::GetValue(const Table& table, std::string_view key) {
    auto it = [&] {
        if constexpr (requires { table.find(key); }) {
            return table.find(key);
        } else {
            return table.find(std::string(key));
        }
    }();
    if (it == table.end()) {
        engine::Log::Error("{}:不存在", key);
        return T{};
    }
    using Stored = std::decay_t<decltype(it->second)>;
    if constexpr (std::is_same_v<Stored, T>) {
        return it->second;
    } else {
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        engine::Log::Error("{}: holds another kind of value than the one asked for", key);
        return T{};
    }
}

template <class T>
T GameUtils::RandomArrayElement(std::span<const T> array) {
    if (array.empty()) {
        engine::Log::Error("GameUtils: random element of an empty list");
        return T{};
    }
    return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
}

template <class E>
std::optional<E> GameUtils::ParseEnum(std::string_view text) {
    for (const auto& [name, value] : EnumNames<E>::members) {
        if (name == text) return value;
    }
    engine::Log::Error("'{}' names no member of the enumeration", text);
    return std::nullopt;
}

template <class E>
std::string_view GameUtils::EnumName(E value) {
    for (const auto& [name, member] : EnumNames<E>::members) {
        if (member == value) return name;
    }
    return {};
}

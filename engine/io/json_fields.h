#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/color.h"
#include "engine/core/int_conversion.h"
#include "engine/core/log.h"

namespace engine {

/// One problem met while mapping a document: where (a path such as
/// "GameData.AllWaveData[3].GroupsData[0].spawn_timing") and what.
struct JsonIssue {
    std::string path;
    std::string message;
};

/// The bounds a number read from a document keeps to, both ends included.
template <class N>
struct ValueRange {
    N min;
    N max;
};

namespace detail {
template <class T>
struct RangedNumber {
    using type = T;
};
template <class E>
struct RangedNumber<std::vector<E>> {
    using type = E;
};
}  // namespace detail

/// "#RRGGBB" or "#RRGGBBAA" (hex digits in either case) as a colour; none for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

/// The document in `text`; none when it cannot be read, with `failure` saying why for a log line ("JSON syntax
/// error at line 3, column 14: …", the parser's reason cut to an excerpt). Never throws.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& failure);

/// Maps the fields of JSON objects onto typed destinations, key by key, for game records and configuration
/// documents alike. A missing key keeps the destination; a value of another type keeps it too and is reported
/// with its path. Every report is logged as a warning and kept in an issue list that the mappers made for nested
/// values (`Child`, `Element`, `ForEachElement`) share with the one they came from.
///
/// Values: bool, int (a JSON integer within range), float (any JSON number), std::string, engine::Color (a hex
/// string, see ParseHexColor) and std::vector of these. Objects and lists of records go through `Find`,
/// `ForEachElement` and a mapper of their own.
template <class Json>
class BasicJsonFields final {
public:
    /// A mapper whose paths start with `context` (usually the record's name or the document's path).
    explicit BasicJsonFields(std::string context)
        : m_context(std::move(context)), m_issues(std::make_shared<std::vector<JsonIssue>>()) {}

    /// The document in `text`; a syntax error is reported (logged as an error) at this mapper's context and
    /// gives none. Never throws.
    std::optional<Json> Parse(std::string_view text) const;

    const std::string& Context() const { return m_context; }
    /// The path of `key` under this mapper; a key past Log::EXCERPT_BYTES is cut there.
    std::string PathOf(std::string_view key) const { return fmt::format("{}.{}", m_context, Log::Excerpt(key)); }
    /// A mapper for the value under `key`, sharing this one's issue list.
    BasicJsonFields Child(std::string_view key) const { return BasicJsonFields(PathOf(key), m_issues); }
    /// A mapper for the element `index` of the list this mapper stands for.
    BasicJsonFields Element(size_t index) const {
        return BasicJsonFields(fmt::format("{}[{}]", m_context, index), m_issues);
    }

    /// Whether `value` is a JSON object; reports it at this mapper's context when it is not.
    bool ExpectObject(const Json& value) const;

    /// The value under `key` of `object`, or null when the key is absent. The key counts as known.
    const Json* Find(const Json& object, std::string_view key);

    /// Reads `object[key]` into `destination`. True when the key was present and its value well typed; a missing
    /// key (false, nothing reported) and a badly typed value (false, reported) leave `destination` as it was.
    template <class T>
    bool Read(const Json& object, std::string_view key, T& destination);

    /// Like `Read`, for an int or float (or a list of them) that must lie within `range`: a value outside it is
    /// brought to the nearer end and reported ("100000 is out of range 0..64; using 64"), so the game goes on with
    /// a sane number. An int destination also takes a JSON number without a fraction (1e5). Any JSON number is
    /// checked before it is narrowed, so 1e39 is reported rather than cast. True when a value was stored.
    template <class T>
    bool ReadInRange(const Json& object, std::string_view key, T& destination,
                     ValueRange<typename detail::RangedNumber<T>::type> range);

    /// Calls `visit(BasicJsonFields& element, const Json& value)` for each element of the list under `key`, in
    /// order. A missing key visits nothing; a value that is not a list is reported and visits nothing.
    /// Returns whether a list was found.
    template <class Visit>
    bool ForEachElement(const Json& object, std::string_view key, Visit&& visit);

    /// Reports every key of `object` that no `Read` or `Find` of this mapper has asked for (a misspelt field
    /// would otherwise pass unnoticed as its default).
    void ReportUnknownKeys(const Json& object) const;

    /// Records and logs a problem with the value under `key`, or with the value this mapper stands for.
    void Report(std::string_view key, std::string_view message) const { Record(PathOf(key), message); }
    void ReportHere(std::string_view message) const { Record(m_context, message); }

    const std::vector<JsonIssue>& Issues() const { return *m_issues; }

private:
    BasicJsonFields(std::string context, std::shared_ptr<std::vector<JsonIssue>> issues)
        : m_context(std::move(context)), m_issues(std::move(issues)) {}

    template <class T>
    bool Convert(const Json& value, T& out, const std::string& path) const;
    template <class N>
    bool ConvertInRange(const Json& value, N& out, ValueRange<N> range, const std::string& path) const;
    void Record(std::string path, std::string_view message, LogLevel level = LogLevel::WARNING) const;

    std::string m_context;
    std::shared_ptr<std::vector<JsonIssue>> m_issues;
    std::set<std::string, std::less<>> m_readKeys;
};

using JsonFields = BasicJsonFields<nlohmann::json>;

namespace detail {
template <class>
inline constexpr bool IS_VECTOR = false;
template <class E>
inline constexpr bool IS_VECTOR<std::vector<E>> = true;
}  // namespace detail

template <class Json>
std::optional<Json> BasicJsonFields<Json>::Parse(std::string_view text) const {
    std::string failure;
    std::optional<Json> document = ParseJson(text, failure);
    if (!document) Record(m_context, failure, LogLevel::ERROR);
    return document;
}

template <class Json>
bool BasicJsonFields<Json>::ExpectObject(const Json& value) const {
    if (value.is_object()) return true;
    ReportHere(fmt::format("expected an object, found {}", value.type_name()));
    return false;
}

template <class Json>
const Json* BasicJsonFields<Json>::Find(const Json& object, std::string_view key) {
    m_readKeys.emplace(key);
    if (!object.is_object()) return nullptr;
    auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

template <class Json>
template <class T>
bool BasicJsonFields<Json>::Read(const Json& object, std::string_view key, T& destination) {
    const Json* value = Find(object, key);
    if (!value) return false;
    T converted{};
    if (!Convert(*value, converted, PathOf(key))) return false;
    destination = std::move(converted);
    return true;
}

template <class Json>
template <class T>
bool BasicJsonFields<Json>::ReadInRange(const Json& object, std::string_view key, T& destination,
                                        ValueRange<typename detail::RangedNumber<T>::type> range) {
    const Json* value = Find(object, key);
    if (!value) return false;
    const std::string path = PathOf(key);
    T converted{};
    if constexpr (detail::IS_VECTOR<T>) {
        if (!value->is_array()) return Convert(*value, converted, path);
        converted.resize(value->size());
        for (size_t i = 0; i < value->size(); ++i) {
            if (!ConvertInRange((*value)[i], converted[i], range, fmt::format("{}[{}]", path, i))) return false;
        }
    } else if (!ConvertInRange(*value, converted, range, path)) {
        return false;
    }
    destination = std::move(converted);
    return true;
}

template <class Json>
template <class N>
bool BasicJsonFields<Json>::ConvertInRange(const Json& value, N& out, ValueRange<N> range,
                                           const std::string& path) const {
    static_assert(std::is_same_v<N, int> || std::is_same_v<N, float>, "ranges are for int and float values");
    // Anything but a number gets the plain read's report.
    if (!value.is_number()) return Convert(value, out, path);
    const double number = value.template get<double>();
    if constexpr (std::is_same_v<N, int>) {
        if (std::trunc(number) != number) {
            Record(path, fmt::format("expected an integer, found {}", number));
            return false;
        }
    }
    const double kept = std::clamp(number, static_cast<double>(range.min), static_cast<double>(range.max));
    if constexpr (std::is_same_v<N, int>) {
        out = TruncateToInt(kept, path);
    } else {
        out = static_cast<float>(kept);
    }
    if (kept != number) {
        Record(path, fmt::format("{} is out of range {}..{}; using {}", number, range.min, range.max, out));
    }
    return true;
}

template <class Json>
template <class Visit>
bool BasicJsonFields<Json>::ForEachElement(const Json& object, std::string_view key, Visit&& visit) {
    const Json* list = Find(object, key);
    if (!list) return false;
    if (!list->is_array()) {
        Report(key, fmt::format("expected a list, found {}", list->type_name()));
        return false;
    }
    BasicJsonFields listFields = Child(key);
    for (size_t i = 0; i < list->size(); ++i) {
        BasicJsonFields element = listFields.Element(i);
        visit(element, (*list)[i]);
    }
    return true;
}

template <class Json>
void BasicJsonFields<Json>::ReportUnknownKeys(const Json& object) const {
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!m_readKeys.contains(it.key())) Report(it.key(), "unknown field");
    }
}

template <class Json>
template <class T>
bool BasicJsonFields<Json>::Convert(const Json& value, T& out, const std::string& path) const {
    auto mismatch = [&](std::string_view expected) {
        Record(path, fmt::format("expected {}, found {}", expected, value.type_name()));
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return mismatch("a boolean");
        out = value.template get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!value.is_number_integer()) return mismatch("an integer");
        bool fits = value.is_number_unsigned()
                        ? value.template get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                        : value.template get<int64_t>() >= std::numeric_limits<int>::min() &&
                              value.template get<int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            Record(path, fmt::format("{} is beyond the 32-bit integer range", Log::Excerpt(value.dump())));
            return false;
        }
        out = static_cast<int>(value.template get<int64_t>());
    } else if constexpr (std::is_same_v<T, float>) {
        if (!value.is_number()) return mismatch("a number");
        out = static_cast<float>(value.template get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return mismatch("a string");
        out = value.template get<std::string>();
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!value.is_string()) return mismatch("a colour string \"#RRGGBBAA\"");
        std::optional<Color> color = ParseHexColor(value.template get_ref<const std::string&>());
        if (!color) {
            Record(path, fmt::format("{} is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"", Log::Excerpt(value.dump())));
            return false;
        }
        out = *color;
    } else if constexpr (detail::IS_VECTOR<T>) {
        if (!value.is_array()) return mismatch("a list");
        T elements;
        elements.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            typename T::value_type element{};
            if (!Convert(value[i], element, fmt::format("{}[{}]", path, i))) return false;
            elements.push_back(std::move(element));
        }
        out = std::move(elements);
    } else {
        static_assert(!sizeof(T), "BasicJsonFields reads bool, int, float, std::string, Color and vectors of them");
    }
    return true;
}

template <class Json>
void BasicJsonFields<Json>::Record(std::string path, std::string_view message, LogLevel level) const {
    Log::Write(level, fmt::format("{}: {}", path, message));
    m_issues->push_back(JsonIssue{std::move(path), std::string(message)});
}

}  // namespace engine

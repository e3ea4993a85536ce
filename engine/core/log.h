#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR };

namespace detail {

/// A float or double on its way into a log line, printed by the formatter below.
struct LoggedNumber {
    double value;
    bool single;
};

/// Whole numbers with every digit (fmt's shortest float form writes 2^31 as 2147483600), others in their shortest
/// form that reads back as the same value.
std::string ExactText(LoggedNumber number);

template <class T>
decltype(auto) Loggable(T&& argument) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, float> || std::is_same_v<Plain, double>) {
        return LoggedNumber{static_cast<double>(argument), std::is_same_v<Plain, float>};
    } else {
        return std::forward<T>(argument);
    }
}

template <class T>
using LoggableType = decltype(Loggable(std::declval<T>()));

}  // namespace detail

/// The engine's log. Messages go to standard error and to every open LogCapture. A message longer than
/// MAX_MESSAGE_BYTES is cut there; floating-point arguments print exactly (see detail::ExactText).
class Log final {
public:
    static constexpr size_t MAX_MESSAGE_BYTES = 4096;
    static constexpr size_t EXCERPT_BYTES = 200;

    static void Write(LogLevel level, std::string_view message);
    /// Messages below this level are dropped; debug builds start at DEBUG, release builds at INFO.
    static void SetLevel(LogLevel level);
    /// `text` as a log line may quote it: at most EXCERPT_BYTES (cut at a character boundary, followed by "…" and
    /// the whole length), control characters shown as spaces. For anything that came from outside.
    static std::string Excerpt(std::string_view text);
    /// `text` with every `secret` in it replaced by `label`, for a line that may quote a key; an empty secret
    /// leaves it as it is.
    static std::string Masked(std::string_view text, std::string_view secret, std::string_view label);

    template <class... Args>
    static void Debug(fmt::format_string<detail::LoggableType<Args>...> format, Args&&... args) {
        Write(LogLevel::DEBUG, Format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<detail::LoggableType<Args>...> format, Args&&... args) {
        Write(LogLevel::INFO, Format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<detail::LoggableType<Args>...> format, Args&&... args) {
        Write(LogLevel::WARNING, Format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<detail::LoggableType<Args>...> format, Args&&... args) {
        Write(LogLevel::ERROR, Format(format, std::forward<Args>(args)...));
    }

private:
    // The string was checked against the converted argument types at the call.
    template <class... Args>
    static std::string Format(fmt::format_string<detail::LoggableType<Args>...> format, Args&&... args) {
        return fmt::vformat(fmt::string_view(format),
                            fmt::make_format_args(detail::Loggable(std::forward<Args>(args))...));
    }
};

struct LogEntry {
    LogLevel level;
    std::string message;
};

/// Collects every message written while it lives (tests). Output to standard error is muted meanwhile
/// unless `echo` is set.
class LogCapture final {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    /// Whether some message at `level` or above contains `text`.
    bool Contains(std::string_view text, LogLevel level = LogLevel::DEBUG) const;
    int Count(LogLevel level) const;
    void Clear() { m_entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> m_entries;
    bool m_echo;
};

}  // namespace engine

/// Format specifications ("{:.1f}") go to the double formatter; a bare "{}" prints the exact text.
template <>
struct fmt::formatter<engine::detail::LoggedNumber> : fmt::formatter<double> {
    constexpr auto parse(fmt::format_parse_context& context) {
        m_bare = context.begin() == context.end() || *context.begin() == '}';
        return fmt::formatter<double>::parse(context);
    }
    template <class Context>
    auto format(const engine::detail::LoggedNumber& number, Context& context) const {
        if (!m_bare) return fmt::formatter<double>::format(number.value, context);
        std::string text = engine::detail::ExactText(number);
        return std::copy(text.begin(), text.end(), context.out());
    }

private:
    bool m_bare = true;
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR };

/// The engine's log. Messages go to standard error and to every open LogCapture.
class Log final {
public:
    static void Write(LogLevel level, std::string_view message);
    /// Messages below this level are dropped; debug builds start at DEBUG, release builds at INFO.
    static void SetLevel(LogLevel level);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::DEBUG, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::INFO, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::WARNING, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::ERROR, fmt::format(format, std::forward<Args>(args)...));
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

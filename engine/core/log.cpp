#include "engine/core/log.h"

#include <algorithm>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

#ifdef NDEBUG
constexpr LogLevel DEFAULT_LEVEL = LogLevel::INFO;
#else
constexpr LogLevel DEFAULT_LEVEL = LogLevel::DEBUG;
#endif

struct LogState {
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("marrowvale");
    LogLevel level = DEFAULT_LEVEL;
    // Captures are stack-scoped objects that remove themselves on destruction.
    std::vector<LogCapture*> captures;

    LogState() {
        logger->set_pattern("%^[%L]%$ %v");
        logger->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::DEBUG:
            return spdlog::level::debug;
        case LogLevel::INFO:
            return spdlog::level::info;
        case LogLevel::WARNING:
            return spdlog::level::warn;
        case LogLevel::ERROR:
            return spdlog::level::err;
    }
    return spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level < state.level) return;
    bool echo = state.captures.empty();
    for (LogCapture* capture : state.captures) {
        capture->m_entries.push_back({level, std::string(message)});
        echo = echo || capture->m_echo;
    }
    if (echo) state.logger->log(ToSpdlog(level), "{}", message);
}

void Log::SetLevel(LogLevel level) {
    State().level = level;
}

LogCapture::LogCapture(bool echo) : m_echo(echo) {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::erase(State().captures, this);
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const LogEntry& entry) {
        return entry.level >= level && entry.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [&](const LogEntry& entry) { return entry.level == level; }));
}

}  // namespace engine

/*
 * Filters, shortens and delivers log messages. Write drops text below the current level, cuts the
 * rest to size, copies it to each open LogCapture and then decides whether standard error gets it
 * too. Level, logger and capture list share one LogState, built on first use. Excerpt, Masked and
 * ExactText only prepare text and send nothing.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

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
        // The logger itself lets every level through, so LogState::level, which Write checks, is
        // the one threshold.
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

// At most `limit` bytes of `text`, never splitting a UTF-8 sequence, with the whole length told after the cut.
std::string Cut(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    size_t end = limit;
    // text[end] is the first byte dropped. If a three-byte character fills bytes 199 to 201 and
    // the limit is 200, byte 200 is a continuation byte, so the cut moves back to 199.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return fmt::format("{}… ({} bytes in all)", text.substr(0, end), text.size());
}

}  // namespace

namespace detail {

std::string ExactText(LoggedNumber number) {
    // Past 1e21 the digits would run on; the exponent form says plainly that they are not all given.
    if (std::isfinite(number.value) && std::trunc(number.value) == number.value && std::fabs(number.value) < 1e21) {
        return fmt::format("{:.0f}", number.value);
    }
    // A float widened to double shows its rounding error, so 0.1f would print as
    // 0.10000000149011612; narrowed again it prints 0.1.
    return number.single ? fmt::format("{}", static_cast<float>(number.value)) : fmt::format("{}", number.value);
}

}  // namespace detail

std::string Log::Masked(std::string_view text, std::string_view secret, std::string_view label) {
    std::string masked(text);
    if (secret.empty()) return masked;
    // The search goes on after the inserted label, so a label that contains the secret is not
    // replaced again without end.
    for (size_t at = masked.find(secret); at != std::string::npos; at = masked.find(secret, at + label.size()))
        masked.replace(at, secret.size(), label);
    return masked;
}

std::string Log::Excerpt(std::string_view text) {
    std::string excerpt = Cut(text, EXCERPT_BYTES);
    for (char& c : excerpt) {
        // Without the cast, bytes of UTF-8 characters would be negative where char is signed and
        // turn into spaces.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return excerpt;
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (level < state.level) return;
    std::string message = Cut(text, MAX_MESSAGE_BYTES);
    bool echo = state.captures.empty();
    for (LogCapture* capture : state.captures) {
        capture->m_entries.push_back({level, message});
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

// Matches the level exactly, unlike Contains: counting WARNING leaves ERROR entries out.
int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [&](const LogEntry& entry) { return entry.level == level; }));
}

}  // namespace engine

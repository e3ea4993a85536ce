#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "tests/services/ads/networks/network_fixture.h"

namespace test {

/// One line a callback writes: a report of the scene's facade, or a log line of the manager's own.
struct CallbackLineCase {
    std::string text;
    engine::LogLevel level = engine::LogLevel::INFO;
    /// Written only while the manager's `isDebug` is set.
    bool debugOnly = false;
};

inline const char* LevelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::DEBUG:
            return "debug";
        case engine::LogLevel::INFO:
            return "info";
        case engine::LogLevel::WARNING:
            return "warning";
        case engine::LogLevel::ERROR:
            break;
    }
    return "error";
}

/// A facade's report, as the scene logs it.
inline CallbackLineCase Reported(std::string_view event, int type, std::string_view message = "") {
    return {Report(event, type, message)};
}

/// `lines` as a capture would show them in a build where `isDebug` is as given, each as "<level> <text>".
inline std::vector<std::string> Expected(const std::vector<CallbackLineCase>& lines, bool isDebug) {
    std::vector<std::string> expected;
    for (const CallbackLineCase& line : lines) {
        if (isDebug || !line.debugOnly) expected.push_back(fmt::format("{} {}", LevelName(line.level), line.text));
    }
    return expected;
}

/// The reports in `log`, the lines that start with the manager's name and any "from android/ios, " line, in
/// order, each as "<level> <text>".
inline std::vector<std::string> CallbackLines(const engine::LogCapture& log, std::string_view managerName) {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries()) {
        const std::string& message = entry.message;
        if (message.starts_with("[report] ") || message.starts_with(DEBUG_LINE) || message.starts_with(managerName))
            lines.push_back(fmt::format("{} {}", LevelName(entry.level), message));
    }
    return lines;
}

}  // namespace test

/*
 * Answers today's date from one process-wide override while it is set, and otherwise formats the
 * device's local time.
 */
#include "engine/core/local_date.h"

#include <ctime>

#include "engine/core/log.h"

namespace engine {
namespace {

std::optional<std::string>& Overridden() {
    static std::optional<std::string> today;
    return today;
}

}  // namespace

std::string LocalDate::TodayText() {
    // Checked before the clock is read, so a set override also holds where the local time cannot
    // be converted.
    if (Overridden()) return *Overridden();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        Log::Error("the device's local date cannot be read; today counts as 1970-01-01");
        return "1970-01-01";
    }
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void LocalDate::Override(std::optional<std::string> today) {
    Overridden() = std::move(today);
}

}  // namespace engine

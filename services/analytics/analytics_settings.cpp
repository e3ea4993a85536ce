/*
 * Keeps one process-wide settings object, created on first use; `Reset` overwrites it in place, so
 * references already handed out stay valid.
 */
#include "services/analytics/analytics_settings.h"

AnalyticsSettings& AnalyticsSettings::Instance() {
    static AnalyticsSettings settings;
    return settings;
}

void AnalyticsSettings::Reset() {
    Instance() = AnalyticsSettings{};
}

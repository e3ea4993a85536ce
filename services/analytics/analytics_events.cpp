#include "services/analytics/analytics_events.h"

void AnalyticsEvents::SendEvent(std::string_view, std::string_view) {}

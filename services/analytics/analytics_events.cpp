#include "services/analytics/analytics_events.h"

#include "services/analytics/umeng_sdk_host.h"

void AnalyticsEvents::SendEvent(std::string_view eventId, std::string_view label) {
    // Nothing is queued: an event before the host is ready is lost, as the game has always lost it.
    if (UmengSDKHost::IsReady()) UmengSDKHost::Event(eventId, label);
}

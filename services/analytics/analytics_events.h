#pragma once

#include <string_view>

/// Game code's one way to count what players do: hands the event to the analytics host once it is ready and
/// drops it otherwise.
class AnalyticsEvents final {
public:
    static void SendEvent(std::string_view eventId, std::string_view label);
};

#pragma once

#include <string>

#include "engine/io/web_request.h"

/// Where the feedback form sends to and how long it waits: build-time settings of the maker.
class FeedbackSettings final {
public:
    static FeedbackSettings& Instance();
    /// The built-in values, as at launch.
    static void Reset();

    /// The feedback host, ending in "/"; empty means the configuration host.
    std::string Host;
    /// Real seconds a send may take before it counts as not sent.
    float Timeout = engine::WebRequest::DEFAULT_TIMEOUT;

    /// `Host`, or the configuration host as it is now when `Host` is empty, so a host given on the command line
    /// counts.
    std::string FeedbackHost() const;
};

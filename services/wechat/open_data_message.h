#pragma once

#include <cstdint>
#include <string>

/// A message of the WeChat open-data channel.
struct OpenDataMessage {
    std::string type;
    std::string shareTicket;
    int32_t score = 0;
};

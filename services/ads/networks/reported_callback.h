#pragma once

#include <string>
#include <utility>

#include "services/ads/networks/bridged_manager_descriptor.h"

/// A callback row that only reports `trigger` with `message`: no debug line and no line of its own, as the
/// networks whose callbacks log nothing but their load outcome have most of their rows.
inline CallbackRow ReportedCallback(std::string name, CallbackRow::Trigger trigger, std::string message = "") {
    return {.name = std::move(name),
            .trigger = trigger,
            .message = std::move(message),
            .debugLine = CallbackRow::DebugLine::None};
}

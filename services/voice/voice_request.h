#pragma once

#include "engine/core/object.h"

/// Base of the one-shot voice-message requests: each subscribes to the SDK's finished notification of its kind
/// when it is made, takes the first one about its own file and completes once. An engine object, so a
/// notification raised after the request is gone finds nobody.
class VoiceRequest : public engine::Object {
public:
    /// The code a request completes with at once when it cannot start.
    static constexpr int NOT_STARTED = -1;

    bool IsCompleted() const { return m_completed; }

protected:
    /// Marks the request completed; false when it already was, so a second notification changes nothing.
    bool MarkCompleted();

private:
    bool m_completed = false;
};

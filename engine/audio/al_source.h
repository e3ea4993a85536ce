#pragma once

#include "engine/core/vector2.h"

namespace engine {

/// What one playing sound asks of its OpenAL source each frame.
struct AlSourceState {
    float gain = 1.0f;
    float pitch = 1.0f;
    /// Listener-relative position in OpenAL units.
    Vector2 position;
    bool loop = false;
    bool paused = false;
};

/// One OpenAL source playing one buffer; stopped and deleted when it goes (its context must still be current).
class AlSource final {
public:
    /// Starts `buffer` at `offsetSeconds` into it with `state`.
    AlSource(unsigned int buffer, float offsetSeconds, const AlSourceState& state);
    ~AlSource();
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;

    void Apply(const AlSourceState& state);

private:
    unsigned int m_id = 0;
    bool m_paused;
};

}  // namespace engine

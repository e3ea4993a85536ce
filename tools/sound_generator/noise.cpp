#include "tools/sound_generator/noise.h"

float Noise::Next() {
    // xorshift32: cheap and the same on every platform.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
}

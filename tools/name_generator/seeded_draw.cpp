#include "tools/name_generator/seeded_draw.h"

#include <cassert>

size_t SeededDraw::Below(size_t bound) {
    assert(bound >= 1 && bound <= UINT32_MAX);
    const uint64_t range = uint64_t{UINT32_MAX} + 1;
    // Draws past the last whole multiple of `bound` are thrown away, so no remainder is favoured.
    const uint64_t limit = range - range % bound;
    uint64_t value = m_engine();
    while (value >= limit)
        value = m_engine();
    return static_cast<size_t>(value % bound);
}

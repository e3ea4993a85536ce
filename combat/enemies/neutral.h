#pragma once

#include "core/units/unit.h"

/// A destructible map object, such as a tree: it falls after a fixed number of hits, whatever its health.
class Neutral : public Unit {
public:
    void Init() override;
    /// Counts the hit; the last one fells it with no killer.
    void OnHurt() override;

    int HitCount() const { return m_hitCount; }

    int NumberOfHitsBeforeDying = 8;

private:
    int m_hitCount = 0;
};

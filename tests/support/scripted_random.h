#pragma once

#include <deque>

#include "engine/core/random.h"

namespace test {

/// A random service whose float draws come from a script: each queued fraction f in [0, 1] yields
/// min + (max − min) × f; an empty script yields `fallback`. Integer draws use queued values when given.
class ScriptedRandom : public engine::RandomService {
public:
    std::deque<float> fractions;
    std::deque<int> integers;
    float fallback = 0.0f;

    float Range(float min, float max) override { return min + (max - min) * Next(); }
    float Value() override { return Next(); }
    int Range(int min, int max) override {
        if (integers.empty()) return engine::RandomService::Range(min, max);
        int value = integers.front();
        integers.pop_front();
        return value;
    }

private:
    float Next() {
        if (fractions.empty()) return fallback;
        float f = fractions.front();
        fractions.pop_front();
        return f;
    }
};

}  // namespace test

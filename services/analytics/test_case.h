#pragma once

#include "engine/core/component.h"

/// Unused by the game: when it starts, it initialises the analytics SDK with the test key for the store channel
/// and signs a profile in twice and off again.
class TestCase final : public engine::Component {
public:
    static constexpr const char* CHANNEL = "App Store";

    void Start() override;
};

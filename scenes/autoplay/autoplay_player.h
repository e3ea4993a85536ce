#pragma once

#include "engine/core/component.h"

/// A bot "player" for unattended runs (tests, smoke runs, benchmarks): it answers every page the way a person
/// would, after a short while of reading, through the same operations the page's buttons call.
class AutoplayPlayer final : public engine::Component {
public:
    /// Adds the bot to the scene kept across loads.
    static void Install();

    void Update() override;

private:
    int m_framesOnPage = 0;
};

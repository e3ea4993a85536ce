#pragma once

#include "engine/core/component.h"

/// The end-of-run score panel the finish page may hold; the platform's social services supply it.
class ScoreReport : public engine::Component {
public:
    /// Fills the panel with the run's score and shows it.
    virtual void Init() = 0;
};

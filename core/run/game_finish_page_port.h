#pragma once

/// What the wave timer asks of the run's finish page, which sits in the interface above it. The run scene's page
/// attaches itself while it lives; without one the end of a run shows nothing.
class GameFinishPagePort {
public:
    virtual ~GameFinishPagePort() = default;

    /// The run has ended and its banner was shown.
    virtual void ShowPage() {}
};

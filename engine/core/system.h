#pragma once

namespace engine {

/// An engine service that takes part in the frame loop (input, physics, animation, rendering).
/// Each hook runs at its place in the frame; see `Engine::Step`.
class System {
public:
    virtual ~System() = default;
    virtual void PollInput() {}
    /// After the fixed-step callbacks of one fixed step.
    virtual void FixedStep() {}
    /// After the routine pass: animators, tweens, particles.
    virtual void Animate() {}
    virtual void Render() {}
};

}  // namespace engine

#pragma once

namespace test {

/// Puts every process-wide holder of every layer back as at launch, the engine's input and localisation too. It lives
/// with the tests, the one place that sees all layers; the game itself never needs it.
void ResetProcessState();

}  // namespace test

#pragma once

#include <memory>
#include <string_view>

#include "tests/support/engine_fixture.h"

class StructureEffect;

namespace test {

/// The run scene as the game reaches it after start-up: the real content, the scene's builder registered and
/// start-up's process-wide owners in the kept scene.
class RunSceneTest : public EngineTest {
protected:
    RunSceneTest();

    /// Loads the run scene and steps past the first wave's entry.
    void LoadRun(int frames = 10);
    /// Stops the wave's clock and takes away what the wave brought: the arena holds only the player and what the
    /// test places.
    void QuietArena();
    /// Puts the local player's weapons away, so nothing the test places is shot.
    void DisarmPlayer();
    /// Gives the local player `health` that lasts: kills level it up, and every stat change reloads its maximum
    /// health from the run data, so the run data holds it too.
    static void ToughenPlayer(int health);
    /// The shipped structure effect `id` (a failure when the content lacks it).
    static std::shared_ptr<StructureEffect> ShippedStructure(const char* id);
};

}  // namespace test

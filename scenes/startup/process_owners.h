#pragma once

namespace engine {
class SceneObject;
}

/// The run's owners that live for the whole process, created once by start-up beside its other kept managers:
/// the participant list, and the nickname table the list names bots from.
class ProcessOwners final {
public:
    /// Adds the participant list under `kept` (an object kept across scene loads) and installs the nickname table
    /// as the run model's names port.
    static void Create(engine::SceneObject& kept);
};

#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

/// Keeps its scene object, and whatever the scene placed under it, alive across scene loads; a second one
/// (a reloaded start-up scene) destroys its own object.
class DontDestroy final : public engine::Component {
public:
    static DontDestroy* Instance() { return s_instance.Get(); }

    void Awake() override;

private:
    static engine::Ref<DontDestroy> s_instance;
};

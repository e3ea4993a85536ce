#pragma once

#include "engine/core/component.h"

namespace engine {

/// Where positional sources are heard from. One is active: the last enabled; with none, the world's origin.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

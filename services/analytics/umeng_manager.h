#pragma once

#include "engine/core/component.h"

/// Tells the analytics SDK that the application paused or resumed, while the analytics host is ready, and that
/// the process ends, whatever the host's state.
class UmengManager final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
};

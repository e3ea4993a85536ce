#pragma once

#include "engine/core/component.h"

namespace engine {

/// The analytics SDK's own lifecycle forwarder, which its first initialisation installs on a kept scene object:
/// from then on it reports every pause, resume and the end of the application to the SDK.
class AnalyticsLifecycleForwarder final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
};

}  // namespace engine

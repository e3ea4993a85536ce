#pragma once

#include "core/framework/services_port.h"

/// The services layer's answer to what the game core asks of it.
class PlatformServices final : public ServicesPort {
public:
    void SetNoAds(bool noAds) override;
    void InitAdSDK(const ClientConfigDocument& config) override;

    /// Installs these services as the core's `ServicesPort` (at start-up).
    static void Install();
};

#pragma once

#include "core/framework/services_port.h"

/// The services layer's answer to what the game core asks of it.
class PlatformServices final : public ServicesPort {
public:
    void SetNoAds(bool noAds) override;
    void InitAdSDK(const ClientConfigDocument& config) override;
    /// No ad network can show an ad on the desktop yet: nothing is shown and no reward ever comes.
    bool ShowAD(int kind, std::function<void()> onReward) override;
    /// No analytics host runs on the desktop: the event is only logged.
    void SendEvent(std::string_view id, std::string_view label) override;

    /// Installs these services as the core's `ServicesPort` (at start-up).
    static void Install();
};

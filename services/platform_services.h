#pragma once

#include "core/framework/services_port.h"

/// The services layer's answer to what the game core and the interface ask of it: the ad pause point, the show
/// dispatcher, the daily limit, analytics and the channel's games page.
class PlatformServices final : public ServicesPort {
public:
    void SetNoAds(bool noAds) override;
    void InitAdSDK(const ClientConfigDocument& config) override;
    bool ShowAD(int kind, std::function<void()> onReward, std::function<void()> onClose) override;
    engine::Routine PlayAD(std::function<void()> showAd) override;
    void ApplyDailyLimit(const std::string& today) override;
    void SendEvent(std::string_view id, std::string_view label) override;
    /// Through the Oppo channel's host; nothing while no Oppo host has bound its SDK.
    void EnterLeisureSubject() override;

    /// Installs these services as the core's `ServicesPort` (at start-up).
    static void Install();
};

#pragma once

#include <functional>
#include <string_view>

class ClientConfigDocument;

/// What the game core asks of the ads and platform services, which sit above it. The services layer installs
/// its implementation at start-up; until then (and in tests that want none) every request does nothing.
class ServicesPort {
public:
    virtual ~ServicesPort() = default;

    /// Sets the no-ads flag of the ad pause point.
    virtual void SetNoAds(bool noAds) { (void)noAds; }
    /// Hands the remote configuration document to the ad facade, which sets up the networks it names.
    virtual void InitAdSDK(const ClientConfigDocument& config) { (void)config; }
    /// Asks for an ad of `kind` (0 none, 3 a rewarded video) unless the no-ads flag holds it back; `onReward`
    /// runs once if a rewarded video completes. Whether an ad was started.
    virtual bool ShowAD(int kind, std::function<void()> onReward) {
        (void)kind;
        (void)onReward;
        return false;
    }
    /// An analytics event with its label.
    virtual void SendEvent(std::string_view id, std::string_view label) {
        (void)id;
        (void)label;
    }
};

#pragma once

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
    /// An analytics event with its label.
    virtual void SendEvent(std::string_view id, std::string_view label) {
        (void)id;
        (void)label;
    }
    /// An ad of the configured kind at a pause of the game, unless the no-ads flag holds it back; 0 shows none.
    virtual void ShowAD(int kind) { (void)kind; }
};

#pragma once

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
};

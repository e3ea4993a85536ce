#pragma once

#include <string>

#include "services/ads/ad_sdk_type.h"
#include "services/ads/ad_style.h"

/// The contract through which the facade and the dispatcher drive one ad placement of one network.
class IADManager {
public:
    virtual ~IADManager() = default;

    /// The network's application key or id; the last text wins.
    virtual void SetAPPKEY(const std::string& text) = 0;
    /// The placement id; the last text wins.
    virtual void SetPOSID(const std::string& text) = 0;
    virtual ::ADStyle ADStyle() const = 0;
    virtual ADSDKType SDKType() const = 0;
    /// Binds the network; a manager whose binding failed stays unbound and makes no network call.
    virtual void InitSDK() = 0;
    /// Requests an ad; `retry` only for the facade's reload after a reported load failure.
    virtual void ADLoad(const std::string& userId, bool retry) = 0;
    /// Shows the loaded ad; true when the show went out (or, where the network answers, the ad is shown).
    virtual bool ADShow() = 0;
    /// Takes the ad down.
    virtual void ADClose() = 0;
    /// An ad is loaded and ready to show.
    virtual bool HasCached() = 0;
};

#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The Google network's banner, which stays up: the bridge has no call to take it down.
class GoogleBannerADMgr final : public BridgedADManager<GoogleBannerADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};

#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The CSJ network's banner, which the manager can take down.
class CSJBannerADMgr final : public BridgedADManager<CSJBannerADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};

#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The GDT network's banner, which the manager can take down.
class GDTBannerADMgr final : public BridgedADManager<GDTBannerADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};

#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The GDT network's full-screen video placement, played through its interstitial calls.
class GDTFullScreenADMgr final : public BridgedADManager<GDTFullScreenADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};

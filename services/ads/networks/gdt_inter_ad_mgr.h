#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The GDT network's interstitial, which the dispatcher also shows as its full-screen video.
class GDTInterADMgr final : public BridgedADManager<GDTInterADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};

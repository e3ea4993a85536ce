#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The PV network's full-screen video.
class PVFullscreenADMgr final : public BridgedADManager<PVFullscreenADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};

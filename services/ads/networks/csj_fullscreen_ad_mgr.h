#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The CSJ network's full-screen video.
class CSJFullscreenADMgr final : public BridgedADManager<CSJFullscreenADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};

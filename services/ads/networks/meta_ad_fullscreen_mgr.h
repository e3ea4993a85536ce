#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The MetaAd network's full-screen video.
class MetaAdFullscreenMgr final : public BridgedADManager<MetaAdFullscreenMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
